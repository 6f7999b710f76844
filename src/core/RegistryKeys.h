/*
 * Holds the strings under which the saved values are stored, apart from the typed preferences in
 * Registry.h that give each one its type, default and limits. A changed string would not move the
 * old value: the new key would read as its default and the player's progress would seem lost. For
 * the same reason two constants must not share a string.
 */
#pragma once

#include <string_view>

/// Every key of the saved game. Players' saves hold these strings, so none may ever change.
namespace Orvanel::Registry {

inline constexpr std::string_view CurrentLevelKey = "CurrentLevelKey";
inline constexpr std::string_view ExtendedLevelLastIndexKey = "ExtendedLevelLastIndexKey";
inline constexpr std::string_view CoinCountKey = "CoinCountKey";
// Holds a position in Maps, so the order of that enumeration is as fixed as the key.
inline constexpr std::string_view ActiveMapIndexKey = "ActiveMapIndexKey";
inline constexpr std::string_view LastOpenedMapIndexKey = "LastOpenedMapIndexKey";
// May hold a negative number, which the other integer keys reject on reading.
inline constexpr std::string_view BestScoreKey = "BestScoreKey";
inline constexpr std::string_view PenCountKey = "PenCountKey";
inline constexpr std::string_view ScaleCountKey = "ScaleCountKey";
inline constexpr std::string_view ArmCountKey = "ArmCountKey";
inline constexpr std::string_view KinematicsMapPenCountKey = "KinematicsMapPenCountKey";
inline constexpr std::string_view ParticleCountKey = "ParticleCountKey";
// Holds a float despite the word Count; the other counters are integers.
inline constexpr std::string_view Rotating2DMapScaleCountKey = "Rotating2DMapScaleCountKey";
inline constexpr std::string_view Map2IncomeCountKey = "Map2IncomeCountKey";
inline constexpr std::string_view UpgradeButtonLevelsKey = "UpgradeButtonLevelsKey";
inline constexpr std::string_view Map1DrawingTypeLockedKey = "Map1DrawingTypeLockedKey";
inline constexpr std::string_view Map2DrawingTypeLockedKey = "Map2DrawingTypeLockedKey";
inline constexpr std::string_view Map1ActiveDrawingTypeIdKey = "Map1ActiveDrawingTypeIdKey";
inline constexpr std::string_view Map2ActiveDrawingTypeIdKey = "Map2ActiveDrawingTypeIdKey";
// One text for the three maps: groups end with "/" and list a flag for each PopUpType in the order
// of that enumeration.
inline constexpr std::string_view OnScreenRewardedKey = "OnScreenRewardedKey";
inline constexpr std::string_view SoldArtPieceCountKey = "SoldArtPieceCountKey";
inline constexpr std::string_view SoldArtPiecePriceKey = "SoldArtPiecePriceKey";
inline constexpr std::string_view SoldArtSlotCountKey = "SoldArtSlotCountKey";
// Holds a position in the TutorialStage enumeration, so its order must not change either.
inline constexpr std::string_view TutorialStageKey = "TutorialStageKey";
inline constexpr std::string_view TutorialFinishedKey = "TutorialFinishedKey";
inline constexpr std::string_view SoundPrefKey = "SoundPrefKey";
inline constexpr std::string_view VibrationPrefKey = "VibrationPrefKey";
inline constexpr std::string_view RateusGivenKey = "RateusGivenKey";
inline constexpr std::string_view LastRateusSecondsKey = "LastRateusSecondsKey";
// Whole minutes, added up over the runs.
inline constexpr std::string_view TimeSpentInAppKey = "TimeSpentInAppKey";
inline constexpr std::string_view RewardedWatchedCountKey = "RewardedWatchedCountKey";
// Names separated by ";", as in the key below.
inline constexpr std::string_view OwnedAccessoriesKey = "OwnedAccessoriesKey";
inline constexpr std::string_view EquippedAccessoriesKey = "EquippedAccessoriesKey";

// These are stored under another name than their own.
inline constexpr std::string_view Map0IncomeCountKey = "IncomeCountKey";
// The text names the map where the constant numbers it; Map2IncomeCountKey above is stored as it
// is spelled.
inline constexpr std::string_view Map1IncomeCountKey = "KinematicsMapIncomeCountKey";
// The stored text ends in an additional "s".
inline constexpr std::string_view MapPenLevelsKey = "MapPenLevelsKeys";
// Here and in the next key the map's number stands near the end of the text, while the key of map
// 0 has no number.
inline constexpr std::string_view Map1UpgradeButtonLevelsKey = "UpgradeButtonLevelsMap1Key";
inline constexpr std::string_view Map2UpgradeButtonLevelsKey = "UpgradeButtonLevelsMap2Key";
// Map 0 has no number in this text, whereas the keys of maps 1 and 2 do.
inline constexpr std::string_view Map0DrawingTypeLockedKey = "DrawingTypeLockedKey";
// The three background lists say Type in the stored text where the constants say Color.
inline constexpr std::string_view Map0BackGroundColorLockedKey = "Map0BackGroundTypeLockedKey";
inline constexpr std::string_view Map1BackGroundColorLockedKey = "Map1BackGroundTypeLockedKey";
inline constexpr std::string_view Map2BackGroundColorLockedKey = "Map2BackGroundTypeLockedKey";
// Again without a number for map 0, unlike the background key that follows.
inline constexpr std::string_view Map0ActiveDrawingTypeIdKey = "ActiveDrawingTypeIdKey";
// The three active backgrounds also say Type in the stored text.
inline constexpr std::string_view Map0ActiveBackgroundColorIdKey = "Map0ActiveBackgroundTypeIdKey";
inline constexpr std::string_view Map1ActiveBackgroundColorIdKey = "Map1ActiveBackgroundTypeIdKey";
inline constexpr std::string_view Map2ActiveBackgroundColorIdKey = "Map2ActiveBackgroundTypeIdKey";

} // namespace Orvanel::Registry
