#pragma once

#include "core/Maps.h"
#include "core/PopUpType.h"
#include "core/Preference.h"
#include "core/RegistryKeys.h"
#include "core/TutorialStage.h"

#include <array>
#include <vector>

/// The saved game, and the only way to it: `Registry::CoinCount()` reads, `Registry::CoinCount.Set(5)` writes, and
/// `Registry::Save()` has everything written so far saved at the end of the frame.
namespace Orvanel::Registry {

// Progress.
inline constexpr IntPreference CurrentLevelNo{.Key = CurrentLevelKey, .Default = 1, .Min = 1};
inline constexpr IntPreference ExtendedLevelLastIndex{.Key = ExtendedLevelLastIndexKey};
inline constexpr IntPreference CoinCount{.Key = CoinCountKey};
inline constexpr IntPreference ActiveMapIndex{.Key = ActiveMapIndexKey, .Max = MapCount - 1};
inline constexpr IntPreference LastOpenedMapIndex{.Key = LastOpenedMapIndexKey};
inline constexpr IntPreference BestScore{.Key = BestScoreKey, .Min = MinInt};

// The machines.
inline constexpr IntPreference PenCount{.Key = PenCountKey, .Default = 1, .Min = 1};
inline constexpr IntPreference ScaleCount{.Key = ScaleCountKey};
inline constexpr IntPreference Map0IncomeCount{.Key = Map0IncomeCountKey, .Default = 1, .Min = 1};
inline constexpr IntPreference ArmCount{.Key = ArmCountKey, .Default = 1, .Min = 1};
inline constexpr IntPreference KinematicsMapPenCount{.Key = KinematicsMapPenCountKey, .Default = 1, .Min = 1};
inline constexpr IntPreference Map1IncomeCount{.Key = Map1IncomeCountKey, .Default = 1, .Min = 1};
inline constexpr IntPreference ParticleCount{.Key = ParticleCountKey, .Default = 1, .Min = 1};
inline constexpr FloatPreference Rotating2DMapParticleScale{Rotating2DMapScaleCountKey, 1.0f};
inline constexpr IntPreference Map2IncomeCount{.Key = Map2IncomeCountKey, .Default = 1, .Min = 1};
inline constexpr TextPreference MapPenLevels{MapPenLevelsKey, "0,0/0/0"};

// Upgrade levels and menus.
inline constexpr UpgradeLevelsPreference UpgradeButtonLevels{UpgradeButtonLevelsKey};
inline constexpr UpgradeLevelsPreference Map1UpgradeButtonLevels{Map1UpgradeButtonLevelsKey};
inline constexpr UpgradeLevelsPreference Map2UpgradeButtonLevels{Map2UpgradeButtonLevelsKey};
inline constexpr std::string_view FirstItemBought = "1,0,0,0,0,0,0,0";
inline constexpr TextPreference Map0DrawingTypeLockedValues{Map0DrawingTypeLockedKey, FirstItemBought};
inline constexpr TextPreference Map1DrawingTypeLockedValues{Map1DrawingTypeLockedKey, FirstItemBought};
inline constexpr TextPreference Map2DrawingTypeLockedValues{Map2DrawingTypeLockedKey, FirstItemBought};
inline constexpr TextPreference Map0BackGroundColorLockedValues{Map0BackGroundColorLockedKey, FirstItemBought};
inline constexpr TextPreference Map1BackGroundColorLockedValues{Map1BackGroundColorLockedKey, FirstItemBought};
inline constexpr TextPreference Map2BackGroundColorLockedValues{Map2BackGroundColorLockedKey, FirstItemBought};
inline constexpr IntPreference Map0ActiveDrawingTypeId{.Key = Map0ActiveDrawingTypeIdKey};
inline constexpr IntPreference Map1ActiveDrawingTypeId{.Key = Map1ActiveDrawingTypeIdKey};
inline constexpr IntPreference Map2ActiveDrawingTypeId{.Key = Map2ActiveDrawingTypeIdKey};
inline constexpr IntPreference Map0ActiveBackgroundColorId{.Key = Map0ActiveBackgroundColorIdKey};
inline constexpr IntPreference Map1ActiveBackgroundColorId{.Key = Map1ActiveBackgroundColorIdKey};
inline constexpr IntPreference Map2ActiveBackgroundColorId{.Key = Map2ActiveBackgroundColorIdKey};
inline constexpr TextPreference OnScreenRewarded{OnScreenRewardedKey, "0,0,0,0,0,0/0,0,0,0,0,0/0,0,0,0,0,0"};

// The art house.
inline constexpr TextPreference SoldArtPieceCount{SoldArtPieceCountKey, ""};
inline constexpr TextPreference SoldArtPiecePrice{SoldArtPiecePriceKey, ""};
inline constexpr TextPreference SoldArtSlotCount{SoldArtSlotCountKey, "1;1;1"};

// Tutorial, settings, rating and the reports' counters.
inline constexpr IntPreference TutorialStage{.Key = TutorialStageKey, .Max = IndexOf(Orvanel::TutorialStage::DrawType)};
inline constexpr FlagPreference TutorialFinished{TutorialFinishedKey, false};
inline constexpr FlagPreference SoundEnabled{SoundPrefKey, true};
inline constexpr FlagPreference VibrationEnabled{VibrationPrefKey, false};
inline constexpr FlagPreference RateusGiven{RateusGivenKey, false};
inline constexpr IntPreference LastRateusSeconds{.Key = LastRateusSecondsKey};
inline constexpr IntPreference TimeSpentInApp{.Key = TimeSpentInAppKey};
inline constexpr IntPreference RewardedWatchedCount{.Key = RewardedWatchedCountKey};

void Save();
void SetString(std::string_view key, std::string value);
bool HasKey(std::string_view key);

Maps ActiveMap();
/// The tutorial is not finished and has reached this stage.
bool IsTutorialAt(Orvanel::TutorialStage stage);

// A map's own key of each kind. Any other value than the three maps throws std::out_of_range, here and below.
const UpgradeLevelsPreference& UpgradeLevelsOf(Maps map);
const TextPreference& DrawTypeFlagsOf(Maps map);
const TextPreference& BackgroundFlagsOf(Maps map);
const IntPreference& ActiveDrawTypeOf(Maps map);
const IntPreference& ActiveGroundColorOf(Maps map);

int GetActiveDrawType(Maps map);
int GetActiveGroundColor(Maps map);
/// These two return -1 and do not flush.
int SetActiveDrawType(Maps map, int index);
int SetActiveGroundColor(Maps map, int index);

/// A map's pen levels as its machine wrote them, each followed by a comma. Setting them flushes.
std::string GetPenLevels(Maps map);
void SetPenLevels(Maps map, std::string levels);

/// Which on-screen offers are open on a map, by PopUpType: 1 open, 0 closed. Setting them flushes.
using OfferFlags = std::array<int, PopUpTypeCount>;
OfferFlags GetOnScreenRewarded(Maps map);
void SetOnScreenRewarded(Maps map, const OfferFlags& flags);
void SetOnScreenRewarded(Maps map, PopUpType type, bool open);

// The accessories' names, read once and kept in memory. Changes are written at once, without a flush.
const std::vector<std::string>& OwnedAccessories();
bool IsOwnedAccessory(std::string_view name);
void AddToOwnedAccessories(std::string_view name);
void RemoveFromOwnedAccessories(std::string_view name);
void ClearOwnedAccessories();

const std::vector<std::string>& EquippedAccessories();
bool IsEquippedAccessory(std::string_view name);
void AddToEquippedAccessories(std::string_view name);
void RemoveFromEquippedAccessories(std::string_view name);
void ClearEquippedAccessories();

} // namespace Orvanel::Registry
