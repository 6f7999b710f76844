#pragma once

#include "core/MemberName.h"

namespace Orvanel {

/// The rewards that pop-ups and on-screen offers propose. Gradient is the special pen.
enum class PopUpType { Income, Speed, Merge, Gradient, ExtraMergedPen, DrawType };

constexpr std::string_view ToString(PopUpType value) {
    return MemberName(value, {"Income", "Speed", "Merge", "Gradient", "ExtraMergedPen", "DrawType"});
}

inline constexpr int PopUpTypeCount = 6;

/// The rewards that last a while. Only these come back as on-screen offers.
constexpr bool IsTimedReward(PopUpType type) {
    return type == PopUpType::Income || type == PopUpType::Speed || type == PopUpType::Gradient;
}

} // namespace Orvanel
