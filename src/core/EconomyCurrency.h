#pragma once

#include "core/MemberName.h"

namespace Orvanel {

/// Where coins came from, for the reports.
enum class EconomyCurrencyEarned { SellArt, SellArtRw, SellArtHouse };

constexpr std::string_view ToString(EconomyCurrencyEarned value) {
    return MemberName(value, {"SellArt", "SellArtRw", "SellArtHouse"});
}

/// What coins were spent on, for the reports.
enum class EconomyCurrencySpent {
    AddPen,
    AddScale,
    AddIncome,
    AddParticle,
    AddArm,
    BackgroundColor,
    RotationType,
    DrawType,
    OpenMap,
    Merge,
    ArtHouseSlot
};

constexpr std::string_view ToString(EconomyCurrencySpent value) {
    return MemberName(value, {"AddPen", "AddScale", "AddIncome", "AddParticle", "AddArm", "BackgroundColor",
                              "RotationType", "DrawType", "OpenMap", "Merge", "ArtHouseSlot"});
}

} // namespace Orvanel
