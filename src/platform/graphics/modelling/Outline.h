#pragma once

#include "platform/base/Math.h"

#include <vector>

namespace Orvanel {

struct GearShape;

using Outline = std::vector<Vec2>;

/// The flat figures that shapes are modelled from. Closed ones run from +x towards +y.
namespace Outlines {

Outline Circle(float radius, int sides);
Outline Rectangle(Vec2 size);
/// Everything within `radius` of a rectangle.
Outline AroundRectangle(Vec2 halfSize, float radius, int stepsPerCorner);
Outline Teeth(const GearShape& gear);
/// The (radius, y) points of a quarter circle from the axis below `centre` up to its side, or on from there to the top.
Outline Dome(float radius, float centre, int steps, bool upper);

/// The same figure without repeated points, running from +x towards +y.
Outline Normalised(Outline outline);
/// Every side moved inwards; outwards for a negative distance.
Outline Inset(const Outline& outline, float distance);

} // namespace Outlines
} // namespace Orvanel
