#pragma once

#include "platform/graphics/particles/OutlinePattern.h"
#include "platform/ui/Sprite.h"

namespace Orvanel {

class DataNode;

/// The pattern of one draw type of the particle map's tuning.
OutlinePattern ReadPattern(const DataNode& tuning, const DataNode& drawType);

/// The pattern's first figure, thinned out to `outlines` so that it reads at the size of an icon.
Sprite PlotIcon(const OutlinePattern& pattern, const SizeCurve& size, int outlines);

} // namespace Orvanel
