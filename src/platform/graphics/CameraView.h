#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"

#include <cstdint>

namespace Orvanel {

/// How one camera sees the world for one picture: all that a render pass needs to know.
///
/// Positions are taken relative to the eye before they meet the projection, so that a scene far from the origin is
/// drawn as precisely as one on it.
struct CameraView {
    Vec3 Eye{0.0f};
    Vec3 Forward{0.0f, 0.0f, 1.0f};
    Mat4 EyeRelativeToClip{1.0f};
    Vec2 Size{1.0f};   ///< Pixels.
    float Zoom = 1.0f; ///< The pixels that a world unit covers at a distance of one.
    std::uint32_t LayerMask = 0;
    Color ClearColor;
    bool Orthographic = false;
    bool IsPhoto = false; ///< Drawn into a render texture, not to the screen.

    bool Sees(int layer) const;
    /// An object's local-to-world matrix with the eye as the origin.
    Mat4 EyeRelative(const Mat4& localToWorld) const;
    /// The model-view-projection matrix of an object.
    Mat4 ToClip(const Mat4& localToWorld) const { return EyeRelativeToClip * EyeRelative(localToWorld); }
    /// Pixels from the bottom left, with the distance in front of the eye as z.
    Vec3 ToScreen(Vec3 world) const;
    /// How many pixels a world unit covers across the picture at that place; 0 behind the eye.
    float PixelsPerUnit(Vec3 world) const;
};

/// False for a transform that has overflowed or is not a number, which a pass leaves out.
bool IsDrawable(const Mat4& matrix);

} // namespace Orvanel
