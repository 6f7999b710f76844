#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Orvanel {

/// A stamp: on request it prints an outline, turned like its object, on the shown canvases within its radius.
class PaintDecal final : public Component {
public:
    // Set by the scene.
    /// A closed polygon of (x, z) points, for a radius of 1.
    std::vector<Vec2> Outline;
    Orvanel::Color Color;
    /// World units, whatever the object's scale.
    float Radius = 1.0f;
    float LineWidth = 0.02f;

    void Stamp() const;
};

} // namespace Orvanel
