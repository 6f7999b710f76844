#pragma once

#include "platform/base/Math.h"

// Records for sweeping a field of view with rays.
namespace Orvanel {

struct ViewCastInfo {
    bool IsHit = false;
    Vec3 Point{0};
    float Distance = 0;
    /// Degrees.
    float Angle = 0;
};

/// The two sides of an obstacle's edge.
struct EdgeInfo {
    Vec3 PointA{0};
    Vec3 PointB{0};
};

} // namespace Orvanel
