#pragma once

#include "core/MemberName.h"

namespace Orvanel {

/// The kinds of menu item.
enum class ButtonFunction { DrawType, RotationType, BackgroundColor };

constexpr std::string_view ToString(ButtonFunction value) {
    return MemberName(value, {"DrawType", "RotationType", "BackgroundColor"});
}

} // namespace Orvanel
