#pragma once

#include "platform/base/Math.h"

namespace Orvanel {

enum class RotationType { PlainCircle, DeformedInfinity, Diamond, Arrow, DNA, ButterFly, EightShape };

/// The plane of the plain circle.
enum class RotaionPlain { YZ, XZ, XY };

/// The point of a curve at an angle in radians. ButterFly runs off towards infinity twice in every turn.
Vec3 PointOnCurve(RotationType curve, RotaionPlain plane, float angle, float radius);

} // namespace Orvanel
