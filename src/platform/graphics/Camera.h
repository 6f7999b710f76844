#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CameraView.h"
#include "platform/graphics/Lens.h"
#include "platform/graphics/Shown.h"

#include <optional>

namespace Orvanel {

/// A picture that a camera draws in place of the screen.
struct RenderTexture {
    int Width = 512;
    int Height = 512;
};

struct Ray {
    Vec3 Origin{};
    Vec3 Direction{};
};

/// Looks along its object's +z. The shown camera without a target draws the screen; one with a target draws only when
/// it is asked to.
class Camera final : public Shown<Camera> {
public:
    // Set by the scene.
    Orvanel::Lens Lens;
    bool Orthographic = false;
    float OrthographicSize = 5.0f; ///< Half the world size that an orthographic camera spans.
    Color ClearColor = Colors::Black;
    std::optional<RenderTexture> Target;

    /// The camera that draws the screen, or null.
    static Camera* Main();

    CameraView View() const;
    /// Screen pixels from the bottom left, with the distance in front of the camera as z.
    Vec3 WorldToScreen(Vec3 world) const { return View().ToScreen(world); }
    Ray ScreenRay(Vec2 pixel) const;

    /// Draws the world as it is now into the target and reads it back, opaque. Empty when the camera has no target or
    /// the game runs without a graphics device.
    Bitmap16 RenderToTarget() const;
};

} // namespace Orvanel
