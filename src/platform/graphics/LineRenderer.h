#pragma once

#include "platform/base/Color.h"
#include "platform/graphics/Shown.h"

#include <vector>

namespace Orvanel {

/// A line through points of the world. It breaks at a point that is not finite or far out of view.
class LineRenderer final : public Shown<LineRenderer> {
public:
    /// Of a longer line only the end is drawn, so that one that grows for ever keeps its cost.
    static constexpr std::size_t MostPointsDrawn = 8000;

    // Set by the scene.
    Orvanel::Color Color;
    float Width = 0.05f;
    std::vector<Vec3> Positions;
};

} // namespace Orvanel
