/*
 * Guards the format of saved games: key names, stored types, defaults and the layout of lists. The
 * tests write through Registry and read the raw store, or plant raw values and read them through
 * Registry, so that a change on either side shows. The fixture gives each test its own process,
 * log and store, and keys therefore start out absent.
 */
#include "core/Registry.h"

#include "platform/base/Log.h"
#include "platform/base/Process.h"
#include "platform/services/Services.h"

#include <gmock/gmock.h>

namespace Orvanel {
namespace {

using namespace Registry;
using testing::ElementsAre;

// Members are built in the order of declaration, so the process and the log capture are in place
// before the store is fetched from Services.
class SavedGame : public testing::Test {
protected:
    Process m_Process;
    Log::Capture m_Log;
    PreferenceStore& m_Store = *Services::Get().Preferences;
};

// Players' saves depend on these names, types and defaults, so they are spelt out a second time.
TEST_F(SavedGame, IntegerKeysKeepTheirNamesAndDefaults) {
    // The key cannot be derived from the preference's name: the income of map 0 is stored without
    // a map, that of map 1 under the map's name, and that of map 2 under its number.
    const std::tuple<const IntPreference&, const char*, int> keys[] = {
        {CurrentLevelNo, "CurrentLevelKey", 1},
        {ExtendedLevelLastIndex, "ExtendedLevelLastIndexKey", 0},
        {CoinCount, "CoinCountKey", 0},
        {ActiveMapIndex, "ActiveMapIndexKey", 0},
        {LastOpenedMapIndex, "LastOpenedMapIndexKey", 0},
        {PenCount, "PenCountKey", 1},
        {ScaleCount, "ScaleCountKey", 0},
        {Map0IncomeCount, "IncomeCountKey", 1},
        {ArmCount, "ArmCountKey", 1},
        {KinematicsMapPenCount, "KinematicsMapPenCountKey", 1},
        {Map1IncomeCount, "KinematicsMapIncomeCountKey", 1},
        {ParticleCount, "ParticleCountKey", 1},
        {Map2IncomeCount, "Map2IncomeCountKey", 1},
        {ActiveDrawTypeOf(Maps::Trochel), "ActiveDrawingTypeIdKey", 0},
        {ActiveDrawTypeOf(Maps::Kinematics), "Map1ActiveDrawingTypeIdKey", 0},
        {ActiveDrawTypeOf(Maps::Rotating2D), "Map2ActiveDrawingTypeIdKey", 0},
        {ActiveGroundColorOf(Maps::Trochel), "Map0ActiveBackgroundTypeIdKey", 0},
        {ActiveGroundColorOf(Maps::Kinematics), "Map1ActiveBackgroundTypeIdKey", 0},
        {ActiveGroundColorOf(Maps::Rotating2D), "Map2ActiveBackgroundTypeIdKey", 0},
        {Registry::TutorialStage, "TutorialStageKey", 0},
        {LastRateusSeconds, "LastRateusSecondsKey", 0},
        {TimeSpentInApp, "TimeSpentInAppKey", 0},
        {RewardedWatchedCount, "RewardedWatchedCountKey", 0},
        {BestScore, "BestScoreKey", 0}};
    for (const auto& [preference, key, fallback] : keys) {
        EXPECT_EQ(preference(), fallback) << key;
        // Reading a default must not write it, or a later change of the default would miss players
        // who had merely read it. As earlier rows have set their keys, this also shows that no two
        // rows share one.
        EXPECT_FALSE(HasKey(key));
        // The defaults are all 0 or 1, so 2 cannot be mistaken for one of them.
        preference.Set(2);
        EXPECT_EQ(m_Store.FindInt(key), 2) << key;
        EXPECT_EQ(preference(), 2) << key;
    }
}

TEST_F(SavedGame, OtherKeysKeepTheirNamesAndDefaults) {
    // Writes a text that equals none of the defaults, then looks for it under the expected key.
    const auto check = [this](const auto& preference, const char* key, const char* fallback) {
        EXPECT_EQ(preference(), fallback) << key;
        preference.Set("-2");
        EXPECT_EQ(m_Store.FindString(key), "-2") << key;
    };
    check(UpgradeLevelsOf(Maps::Trochel), "UpgradeButtonLevelsKey", "-1,0,0,0,0,0,0,0");
    check(UpgradeLevelsOf(Maps::Kinematics), "UpgradeButtonLevelsMap1Key", "-1,0,0,0,0,0,0,0");
    check(UpgradeLevelsOf(Maps::Rotating2D), "UpgradeButtonLevelsMap2Key", "-1,0,0,0,0,0,0,0");
    check(DrawTypeFlagsOf(Maps::Trochel), "DrawingTypeLockedKey", "1,0,0,0,0,0,0,0");
    check(DrawTypeFlagsOf(Maps::Kinematics), "Map1DrawingTypeLockedKey", "1,0,0,0,0,0,0,0");
    check(DrawTypeFlagsOf(Maps::Rotating2D), "Map2DrawingTypeLockedKey", "1,0,0,0,0,0,0,0");
    check(BackgroundFlagsOf(Maps::Trochel), "Map0BackGroundTypeLockedKey", "1,0,0,0,0,0,0,0");
    check(BackgroundFlagsOf(Maps::Kinematics), "Map1BackGroundTypeLockedKey", "1,0,0,0,0,0,0,0");
    check(BackgroundFlagsOf(Maps::Rotating2D), "Map2BackGroundTypeLockedKey", "1,0,0,0,0,0,0,0");
    check(SoldArtPieceCount, "SoldArtPieceCountKey", "");
    check(SoldArtPiecePrice, "SoldArtPiecePriceKey", "");
    check(SoldArtSlotCount, "SoldArtSlotCountKey", "1;1;1");

    // Flags are stored as the integers 0 and 1. Each is set to the opposite of its default, so
    // sound, which is on by default, must be stored as 0.
    const std::tuple<const FlagPreference&, const char*, bool> flags[] = {
        {TutorialFinished, "TutorialFinishedKey", false},
        {SoundEnabled, "SoundPrefKey", true},
        {VibrationEnabled, "VibrationPrefKey", false},
        {RateusGiven, "RateusGivenKey", false}};
    for (const auto& [flag, key, fallback] : flags) {
        EXPECT_EQ(flag(), fallback) << key;
        flag.Set(!fallback);
        EXPECT_EQ(m_Store.FindInt(key), fallback ? 0 : 1) << key;
    }

    EXPECT_EQ(Rotating2DMapParticleScale(), 1.0f);
    Rotating2DMapParticleScale.Set(1.2f);
    EXPECT_EQ(m_Store.FindFloat("Rotating2DMapScaleCountKey"), 1.2f);
    // There are three maps, so 3 is the first value without one. It has to throw and must not
    // touch another map's key.
    EXPECT_THROW(SetActiveDrawType(static_cast<Maps>(3), 1), std::out_of_range);
}

TEST_F(SavedGame, GroupsAndListsKeepTheirFormats) {
    // All maps share one key, with a slash after each group. Writing one map writes out the
    // others' defaults too, which is why "0" appears twice in the stored text.
    EXPECT_EQ(GetPenLevels(Maps::Trochel), "0,0");
    SetPenLevels(Maps::Trochel, "1,0,");
    EXPECT_EQ(m_Store.FindString("MapPenLevelsKeys"), "1,0,/0/0/");

    // Only the second group, that of the chosen map, is rewritten, and its second value is the
    // speed flag. The rewritten group ends in a comma while the untouched ones do not, so readers
    // have to accept both forms.
    SetOnScreenRewarded(Maps::Kinematics, PopUpType::Speed, true);
    EXPECT_EQ(m_Store.FindString("OnScreenRewardedKey"), "0,0,0,0,0,0/0,1,0,0,0,0,/0,0,0,0,0,0/");

    // Adding rewrites the list without its empty entries, and a name that is already there is not
    // added again. Removing the last name leaves an empty text.
    m_Store.SetString("OwnedAccessoriesKey", ";cap;;bow");
    AddToOwnedAccessories("cap");
    AddToEquippedAccessories("cap");
    RemoveFromEquippedAccessories("cap");
    EXPECT_EQ(m_Store.FindString("OwnedAccessoriesKey"), "cap;bow");
    EXPECT_EQ(m_Store.FindString("EquippedAccessoriesKey"), "");
}

TEST_F(SavedGame, OldUpgradeLevelsAreBroughtUpToDateOnceAndJunkIsNotShuffled) {
    // In the old form -1 stood behind the levels. It is moved to the front while the rest keep
    // their order, so "5,2,1,-1,..." becomes "-1,5,2,1,...". Text that starts with -1 stays as it
    // is, empty text gives the default, and an unreadable first entry is read as -1 in its place.
    for (const auto& [stored, read] : {std::pair("5,2,1,-1,0,0,0,0", "-1,5,2,1,0,0,0,0,"), std::pair("-1,3", "-1,3"),
                                       std::pair("", "-1,0,0,0,0,0,0,0"), std::pair("x,1,2,3,4", "-1,1,2,3,4")}) {
        UpgradeButtonLevels.Set(stored);
        EXPECT_EQ(UpgradeButtonLevels(), read);
        // The second reading must find the converted text and leave it alone, not move the levels
        // again.
        EXPECT_EQ(UpgradeButtonLevels(), read);
    }
}

TEST_F(SavedGame, ADamagedValueReadsAsAValidOneAndIsLoggedOnce) {
    // One kind of damage per key: text for a number, a map that does not exist, a count above its
    // limit, NaN, missing groups, and an unreadable entry in a group that is also too short.
    m_Store.SetString("CoinCountKey", "lots");
    m_Store.SetInt("ActiveMapIndexKey", 9);
    m_Store.SetInt("ScaleCountKey", 99);
    m_Store.SetFloat("Rotating2DMapScaleCountKey", NAN);
    m_Store.SetString("MapPenLevelsKeys", "4,");
    m_Store.SetString("OnScreenRewardedKey", "1,x/0/0");
    for (int reading = 0; reading < 2; ++reading) {
        EXPECT_EQ(CoinCount(), 0);
        EXPECT_EQ(ActiveMap(), Maps::Trochel);
        // A number out of range is drawn to the nearest limit, here 99 to 8, and does not fall
        // back to the default.
        EXPECT_EQ(ScaleCount.Within(0, 8), 8);
        EXPECT_EQ(Rotating2DMapParticleScale(), 1.0f);
        EXPECT_EQ(GetPenLevels(Maps::Trochel), "4,");
        // The stored text has only one group, so the second map gets its own default while the
        // first keeps what was saved.
        EXPECT_EQ(GetPenLevels(Maps::Kinematics), "0");
        EXPECT_THAT(GetOnScreenRewarded(Maps::Trochel), ElementsAre(1, 0, 0, 0, 0, 0));
    }
    // Six damaged keys give six lines although everything was read twice, so a value that is read
    // often does not flood the log.
    EXPECT_EQ(m_Log.Lines.size(), 6u);
}

} // namespace
} // namespace Orvanel
