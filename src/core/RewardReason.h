/*
 * Lists the occasions for a rewarded video, names them for reports and maps each pop-up reward to
 * its occasion.
 */
#pragma once

#include "core/PopUpType.h"

namespace Orvanel {

/// Why a rewarded video was asked for; it decides what a finished one grants.
enum class RewardReason {
    // The value before a video has been asked for, and the answer for a pop-up type that is not a
    // member.
    None,
    PopUpIncomeMultiplier,
    PopUpSpeedMultiplier,
    PopUpFreeMerge,
    PopUpSpecialPen,
    PopUpMergedPen,
    ButtonSellArtRw,
    ArtHouseSellArt,
    ButtonAddPen,
    ButtonAddScale,
    ButtonAddIncome,
    ButtonPenMerge,
    ButtonBackgroundColor,
    ButtonDrawType,
    ButtonRotationType,
    PopUpDrawType,
    ArtHouseNewSlot
};

// The names are matched by position, so a new reason needs its name at the same place:
// PopUpFreeMerge is 3 and takes the fourth name. They become part of event names.
constexpr std::string_view ToString(RewardReason value) {
    return MemberName(value, {"None", "PopUpIncomeMultiplier", "PopUpSpeedMultiplier", "PopUpFreeMerge",
                              "PopUpSpecialPen", "PopUpMergedPen", "ButtonSellArtRw", "ArtHouseSellArt", "ButtonAddPen",
                              "ButtonAddScale", "ButtonAddIncome", "ButtonPenMerge", "ButtonBackgroundColor",
                              "ButtonDrawType", "ButtonRotationType", "PopUpDrawType", "ArtHouseNewSlot"});
}

/// The reason whose video grants a pop-up's reward.
constexpr RewardReason RewardReasonOf(PopUpType type) {
    // Without a default label, compilers can warn when a new PopUpType has no case here.
    switch (type) {
    case PopUpType::Income: return RewardReason::PopUpIncomeMultiplier;
    case PopUpType::Speed: return RewardReason::PopUpSpeedMultiplier;
    case PopUpType::Merge: return RewardReason::PopUpFreeMerge;
    case PopUpType::Gradient: return RewardReason::PopUpSpecialPen;
    case PopUpType::ExtraMergedPen: return RewardReason::PopUpMergedPen;
    case PopUpType::DrawType: return RewardReason::PopUpDrawType;
    }
    return RewardReason::None;
}

} // namespace Orvanel
