/*
 * Makes saved games for the soak tools and tells how two of them differ. RichSave gives the
 * values, and Stage writes them into a folder, with a photo file for each price, before a session
 * starts there. Differences then compares two sets of values, leaving out the keys that the caller
 * ignores, and has Describe put the mismatches into words.
 */
#include "soak/Saves.h"

#include "collections/ArtManager.h"
#include "platform/backend/sqlite/SaveFile.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Png.h"
#include "support/TempFolder.h"

#include <fmt/core.h>

#include <filesystem>

namespace Orvanel::Soak {
namespace {

constexpr int PhotoSide = 16;
constexpr std::size_t LongestDescription = 90;

std::string DescribeKey(const PreferenceValues& values, const std::string& key) {
    return values.contains(key) ? Describe(values.at(key)) : "absent";
}

} // namespace

// The photo entries must agree with each other: the counts 2;1;1; stand for the prices of 0-0 and
// 0-2 on the first map, 1-0 on the second and 2-1 on the third. Whoever adds a price must raise
// its map's count.
PreferenceValues RichSave(Maps map, int coins) {
    return {{"CurrentLevelKey", 7},
            {"ExtendedLevelLastIndexKey", 0},
            {"CoinCountKey", coins},
            {"ActiveMapIndexKey", IndexOf(map)},
            {"LastOpenedMapIndexKey", 2},
            {"BestScoreKey", 3},
            {"PenCountKey", 9},
            {"ScaleCountKey", 3},
            {"IncomeCountKey", 3},
            {"ArmCountKey", 3},
            {"KinematicsMapPenCountKey", 7},
            {"KinematicsMapIncomeCountKey", 2},
            {"ParticleCountKey", 3},
            {"Rotating2DMapScaleCountKey", 1.0f + 0.2f},
            {"Map2IncomeCountKey", 2},
            {"MapPenLevelsKeys", "2,1,1,0,0,0,0,0,0,/1,0,0,0,0,0,0,/0/"},
            {"UpgradeButtonLevelsKey", "-1,20,3,2,0,0,0,6,"},
            {"UpgradeButtonLevelsMap1Key", "-1,8,0,1,2,0,0,1,"},
            {"UpgradeButtonLevelsMap2Key", "-1,0,1,1,0,2,0,0,"},
            {"DrawingTypeLockedKey", "1,1,1,0,0,0,0,0,"},
            {"Map1DrawingTypeLockedKey", "1,1,0,0,0,0,0,0,"},
            {"Map2DrawingTypeLockedKey", "1,1,0,0,0,0,0,0,"},
            {"Map0BackGroundTypeLockedKey", "1,1,0,0,0,0,0,0,"},
            {"Map1BackGroundTypeLockedKey", "1,1,1,0,0,0,0,0,"},
            {"Map2BackGroundTypeLockedKey", "1,1,0,1,0,0,0,0,"},
            {"ActiveDrawingTypeIdKey", 2},
            {"Map1ActiveDrawingTypeIdKey", 1},
            {"Map2ActiveDrawingTypeIdKey", 1},
            {"Map0ActiveBackgroundTypeIdKey", 1},
            {"Map1ActiveBackgroundTypeIdKey", 2},
            {"Map2ActiveBackgroundTypeIdKey", 3},
            {"OnScreenRewardedKey", "1,1,0,1,0,0,/1,1,0,1,0,0,/1,1,0,1,0,0,/"},
            {"SoldArtPieceCountKey", "2;1;1;"},
            {"SoldArtPiecePriceKey", "0-0-120;0-2-340;1-0-560;2-1-78;"},
            {"SoldArtSlotCountKey", "4;3;3;"},
            {"OwnedAccessoriesKey", "PartyHat;RubberDuck;Cupcake;LuckyStar;Beret"},
            {"EquippedAccessoriesKey", "RubberDuck;Cupcake;LuckyStar;Beret"},
            {"TutorialStageKey", 2},
            {"TutorialFinishedKey", 1},
            {"SoundPrefKey", 0},
            {"VibrationPrefKey", 1},
            {"RateusGivenKey", 0},
            {"LastRateusSecondsKey", 0},
            {"TimeSpentInAppKey", 9},
            {"RewardedWatchedCountKey", 4}};
}

void Stage(const TempFolder& folder, const PreferenceValues& save) {
    SaveFile::Create(folder.PathOf("prefs.db"), save);
    const auto prices = save.find("SoldArtPiecePriceKey");
    // A new game and the tutorial come without prices, so they get no photos.
    if (prices == save.end()) {
        return;
    }
    std::filesystem::create_directory(folder.PathOf("Saved"));
    const std::string photo = Png::Encode(Widen(Bitmap(PhotoSide, PhotoSide, {200, 80, 40, 255}))).value();
    for (const std::string& entry : Split(std::get<std::string>(prices->second), ';', Empties::Drop)) {
        const std::vector<int> fields = ParseInts(entry, '-');
        // The entry 0-2-340 gives photo 2 of map 0. The price plays no part in the file.
        folder.Write(ArtManager::FileName({AllMaps.at(fields.at(0)), fields.at(1)}), photo);
    }
}

Keys ClockKeys() {
    // The caller gets a set of its own, to which it can add the keys that may differ in its case.
    return {"CurrentLevelKey", "ExtendedLevelLastIndexKey", "TimeSpentInAppKey", "LastRateusSecondsKey",
            "OnScreenRewardedKey"};
}

std::vector<std::string> Differences(const PreferenceValues& expected, const PreferenceValues& actual,
                                     const Keys& ignored) {
    // Joins the keys of both sides, so a key that only one of them has is a difference too. With A
    // = 1 and B = 2 expected, and B = 3 and C = 4 found, the lines are " A is absent, not 1", " B
    // is 3, not 2" and " C is 4, not absent".
    PreferenceValues all = expected;
    all.insert(actual.begin(), actual.end());
    std::vector<std::string> lines;
    for (const auto& [key, value] : all) {
        if (!ignored.contains(key) && !(expected.contains(key) && actual.contains(key) && actual.at(key) == value)) {
            lines.push_back(
                fmt::format(" {} is {}, not {}", key, DescribeKey(actual, key), DescribeKey(expected, key)));
        }
    }
    return lines;
}

std::string Describe(const PreferenceValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        // The # keeps the decimal point, so a real 2 does not look like the integer 2, from which
        // it differs.
        return fmt::format("{:#}", *real);
    }
    const auto* text = std::get_if<std::string>(&value);
    if (!text) {
        return "null";
    }
    std::string shown = text->substr(0, LongestDescription);
    // std::isprint must not be given a negative char, hence the unsigned byte. Swapping byte for
    // byte keeps the length, so the comparison below still tells whether the text was cut.
    std::ranges::replace_if(
        shown, [](unsigned char byte) { return !std::isprint(byte); }, '?');
    return fmt::format("\"{}\"{}", shown, shown.size() < text->size() ? "..." : "");
}

} // namespace Orvanel::Soak
