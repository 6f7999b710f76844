#pragma once

#include "platform/graphics/Lens.h"
#include "platform/graphics/Shown.h"

namespace Orvanel {

/// Where a camera stands and what it takes in.
struct Shot {
    Vec3 Position{0.0f};
    Quat Rotation = NoRotation;
    Orvanel::Lens Lens;
};

/// A view that the main camera can take: its CameraBrain shows the enabled one with the highest priority. Without a
/// follow target it stands at its own object; without a look-at target it is turned like its own object.
class VirtualCamera final : public Shown<VirtualCamera> {
public:
    // Set by the scene.
    int Priority = 0;
    Handle<SceneObject> Follow;
    Handle<SceneObject> LookAt;
    Vec3 FollowOffset{0.0f};        ///< From the follow target to the camera, along the world's axes.
    Vec3 TrackedObjectOffset{0.0f}; ///< From the look-at target to the point aimed at, along the world's axes.
    Orvanel::Lens Lens;

    Shot CurrentShot() const;
};

} // namespace Orvanel
