#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/ui/Sprite.h"

#include <vector>

namespace Orvanel {

/// A line of a pattern: points (x, z) in any unit.
struct PatternLine {
    std::vector<Vec2> Points;
    Orvanel::Color Color;
};

/// A square icon of the lines, centred and fitted. `lineWidth` is a share of the icon's side.
Sprite PlotPatternIcon(const std::vector<PatternLine>& lines, float lineWidth = 0.035f);

} // namespace Orvanel
