#pragma once

#include "platform/graphics/Shown.h"

#include <optional>

namespace Orvanel {

struct Ray;

/// A box around its object's origin that the pointer can press, as seen through the main camera.
class BoxCollider final : public Shown<BoxCollider> {
public:
    // Set by the scene.
    Vec3 Size{1};

    /// The pointer went down on this box, and on no nearer one.
    Event<> Pressed;

    /// For the Engine: hands this frame's press to the box under the pointer.
    static void SendPointerPress();

private:
    std::optional<float> DistanceAlong(const Ray& ray) const;
};

} // namespace Orvanel
