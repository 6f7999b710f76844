#pragma once

#include "platform/base/Math.h"

#include <optional>

namespace Orvanel {

/// How the state of a flow becomes a place in the world: laid on the ground without one of its axes, or as it is.
enum class FlowProjection { X, Y, Z, Self };

/// None for a value outside the enumeration.
inline std::optional<Vec3> Projected(Vec3 state, FlowProjection projection) {
    switch (projection) {
    case FlowProjection::X: return Vec3(state.y, 0, state.z);
    case FlowProjection::Y: return Vec3(state.x, 0, state.z);
    case FlowProjection::Z: return Vec3(state.x, 0, state.y);
    case FlowProjection::Self: return state;
    }
    return std::nullopt;
}

} // namespace Orvanel
