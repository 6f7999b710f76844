#pragma once

#include "core/MemberName.h"

namespace Orvanel {

/// What a button of the economy row does; also its place in a map's stored upgrade levels.
enum class ButtonType { SellArt, AddPencil, AddScale, AddIncome, AddArm, AddParticle, RewardedSellArt, Merge };

constexpr std::string_view ToString(ButtonType value) {
    return MemberName(
        value, {"SellArt", "AddPencil", "AddScale", "AddIncome", "AddArm", "AddParticle", "RewardedSellArt", "Merge"});
}

} // namespace Orvanel
