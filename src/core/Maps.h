#pragma once

#include "core/MemberName.h"

#include <array>

namespace Orvanel {

/// The maps, in the order in which they open: circles, arms, particles.
enum class Maps { Trochel, Kinematics, Rotating2D };

constexpr std::string_view ToString(Maps value) {
    return MemberName(value, {"Trochel", "Kinematics", "Rotating2D"});
}

inline constexpr int MapCount = 3;
inline constexpr std::array<Maps, MapCount> AllMaps = {Maps::Trochel, Maps::Kinematics, Maps::Rotating2D};

} // namespace Orvanel
