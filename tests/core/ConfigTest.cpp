/*
 * Checks how remote settings and level rules are read from text. The parsers are called directly
 * and judged by their return values and by the lines that a Log::Capture holds. Config is filled
 * by starting a TestGame with a RemoteConfig JSON, then read through its singleton. The level
 * filters need a Process but no game. Several formats look alike yet treat bad entries
 * differently, so each expectation pins down one parser and says nothing about its neighbours.
 */
#include "core/config/Config.h"

#include "core/config/RemoteParsers.h"
#include "core/levels/LevelFilterConfig.h"
#include "platform/base/Log.h"
#include "platform/base/Process.h"
#include "platform/base/Strings.h"
#include "platform/services/Services.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <numeric>

namespace Orvanel {
namespace {

using namespace RemoteParsers;
using testing::ElementsAre;
using testing::Optional;

// Good text becomes a list in the order written, with later duplicates dropped. One bad entry
// voids the whole order, so a caller gets either the full list or nullopt, not the part that could
// be read.
TEST(RemoteParsers, LevelOrdersExpandRangesAndRejectAsAWhole) {
    const Log::Capture log;
    // In "2-4,1-6" the second range adds only 1, 5 and 6, because 2 to 4 are already listed.
    // Blanks vanish even inside a number, so "1 0-1\t2" is 10 to 12. Ranges drop what lies above
    // 10000, so "10003-9999" gives 10000 and 9999, while single numbers such as 20000 are kept. A
    // range wholly above the limit gives an empty list, which is still a success.
    const std::pair<const char*, std::vector<int>> orders[] = {
        {"3-1, 2, 5", {3, 2, 1, 5}},
        {"4,4,4-4, 4", {4}},
        {"2-4,1-6", {2, 3, 4, 1, 5, 6}},
        {"6-1,3-8", {6, 5, 4, 3, 2, 1, 7, 8}},
        {"5,9-3", {5, 9, 8, 7, 6, 4, 3}},
        {"7, 1 0-1\t2", {7, 10, 11, 12}},
        {"+3-+1,0-1", {3, 2, 1, 0}},
        {"9998-10003,20000,10001-10002,20000", {9998, 9999, 10000, 20000}},
        {"10003-9999,2147483647", {10000, 9999, 2147483647}},
        {"20000-10001", {}},
    };
    for (const auto& [text, numbers] : orders) {
        EXPECT_THAT(ParseLevel(text), Optional(numbers)) << text;
    }
    // An absent setting is an empty list, while nullopt is kept for text that could not be parsed.
    EXPECT_THAT(ParseLevel(std::nullopt), Optional(ElementsAre()));
    // The limit on ranges also bounds memory: two billion numbers are asked for and at most 10000
    // come back.
    EXPECT_LE(ParseLevel("1-2000000000")->size(), 10000u);
    // The dash is a separator and not a sign, so "-5" is a range whose first number is missing. In
    // "1-3," the empty entry after the comma is read as a single number and fails, although the
    // range before it is good.
    for (const auto& [text, fault] :
         {std::pair("1-3,", "SingleNumber Parse Error"), std::pair("1-2-3", "MultiNumber Length Error"),
          std::pair("-5", "MultiNumber FirstNumber Parse Error"),
          std::pair("5-", "MultiNumber SecondNumber Parse Error")}) {
        EXPECT_EQ(ParseLevel(text), std::nullopt);
        // The log line carries the whole order, not just the bad entry, and appears once per
        // failed parse.
        EXPECT_EQ(log.Count(fmt::format("Config ParseLevel {} with data: {}", fault, text)), 1);
    }
}

// The cost must not grow with the sum of all range lengths. 131072 copies of "1-10000" name about
// 1.3 billion numbers, of which only 10000 are distinct.
TEST(RemoteParsers, AnOrderThatRepeatsItsRangesGivesEachNumberOnce) {
    std::vector<int> ascending(10000);
    std::iota(ascending.begin(), ascending.end(), 1);
    std::vector<std::string> ranges(1 << 17, "1-10000");
    EXPECT_THAT(ParseLevel(Join(ranges, ',')), Optional(ascending));

    // Overlapping ranges in opposite directions keep the order of first appearance: the first
    // range gives 10000 down to 5001, then the second can add only 1 to 5000. All later copies add
    // nothing.
    ranges.assign(1 << 16, "10000-5001,1-10000");
    std::vector<int> halves(ascending.rbegin(), ascending.rbegin() + 5000);
    halves.insert(halves.end(), ascending.begin(), ascending.begin() + 5000);
    EXPECT_THAT(ParseLevel(Join(ranges, ',')), Optional(halves));

    // The filter parser has to cope with the same load. Its text must end in a logic character,
    // hence the "|" after the joined ranges.
    ranges.assign(1 << 17, "1-10000");
    EXPECT_EQ(LevelFilterConfig::ParseLevel(Join(ranges, ',') + "|")->Data, ascending);
}

TEST(RemoteParsers, EachListTreatsABadEntryInItsOwnWay) {
    const Log::Capture log;
    // Semicolons part the income, pen and scale lists, and commas part the prices. The x is
    // skipped and 30 survives, but a list without any price is nullopt and not an empty vector.
    const Prices prices = ParsePriceData("10,20;x,30;;");
    EXPECT_THAT(prices.IncomePrices, Optional(ElementsAre(10, 20)));
    EXPECT_THAT(prices.PenPrices, Optional(ElementsAre(30)));
    EXPECT_EQ(prices.ScalePrices, std::nullopt);
    // Only the first two prices of a row count, so the x in third place does no harm. A lone row,
    // a row of one price, or an unreadable price among the first two throws, and callers have to
    // expect that.
    EXPECT_THAT(ParseMergePrices("10,20/30,40,x"), ElementsAre(ElementsAre(10, 20), ElementsAre(30, 40)));
    for (const char* text : {"10,20", "10,20/30", "10,x/30,40"}) {
        EXPECT_ANY_THROW(ParseMergePrices(text)) << text;
    }
    // The unreadable entry is dropped, and the others are held between -1 and 100: 2000000000
    // becomes 100 and -3 becomes -1.
    EXPECT_THAT(ParsePenCount("4,x,2000000000,-3"), ElementsAre(4, 100, -1));
    // The seconds come back sorted and without duplicates, whatever order they were written in.
    // Here an empty entry, such as the one after a trailing comma, voids the list.
    EXPECT_THAT(ParseRateusSeconds("600, 60,600"), Optional(ElementsAre(60, 600)));
    EXPECT_EQ(ParseRateusSeconds("60,"), std::nullopt);
    // Four entries give three values. Neither -1 nor inf reaches the caller as it stands; what
    // remains beside 0.02 is zero.
    EXPECT_THAT(ParseLineThickness("0.02;;-1;inf"), ElementsAre(0.02f, 0.0f, 0.0f));
}

TEST(Config, TakesOnlyUsableValues) {
    // Structured settings are JSON inside a JSON string, hence the escaped quotes in
    // newUnlockRandom. The other entries mix usable values with ones of the wrong type, sign or
    // size.
    const TestGame game({.RemoteConfig = R"({
        "newUnlockRandom": "{\"default\": {\"Price\": 5}, \"hats\": {\"PriceIncrease\": 7}}",
        "v1.4_popUpIntervals": "30,x,,60", "v1.4_sellRewardedTimers": "3,a", "v1.5_shopUnlockPrices": "a",
        "v1.7_useGpuFixer": 0.5, "v1.5_useLeaderboard": 0, "v1.5_useArtHouseButton": "true", "v1.3_map1Price": -4,
        "v1.3_incomeMultiplier": 1e300, "watchAndRewardCoinMultiplier": 0, "rateUsSeconds": "_Invalid_"})"});
    const Config& config = Config::Instance();
    EXPECT_TRUE(config.RemoteConfigInited());
    // The "default" entry is kept apart from the named items, which are looked up by their key.
    EXPECT_EQ(config.GetUnlockRandomEconomy()->Default->Price, 5);
    EXPECT_EQ(config.GetUnlockRandomEconomy()->Items.at("hats").PriceIncrease, 7);
    // Bad entries in these lists are replaced or dropped instead of voiding the setting, and each
    // list has its own substitute: 9999999 for the intervals, 5 for the timers, 5000 for the
    // unlock prices.
    EXPECT_THAT(config.GetPopUpIntervals(), Optional(ElementsAre(30, 9999999, 60)));
    EXPECT_THAT(config.GetRewardedTimers(), Optional(ElementsAre(3, 5)));
    EXPECT_THAT(config.GetShopUnlockPrices(), Optional(ElementsAre(5000)));
    // Numbers serve as flags, and any fraction such as 0.5 counts as on. The text "true" is not
    // accepted, as the art house button shows below.
    EXPECT_EQ(config.GetGpuFixer(), true);
    EXPECT_EQ(config.GetUseLeaderboard(), false);
    // A value of the wrong kind or out of range leaves the setting unset: a negative price, a
    // multiplier of zero, one of 1e300, and text that is no list of seconds.
    EXPECT_FALSE(config.GetUseArtHouse() || config.GetMap1Price() || config.GetIncomeMultiplier() ||
                 config.GetWatchAndRewardCoinMultiplier() || config.GetRateUsSeconds());
}

// The second row of the merge prices is one short, so its parser throws in the middle of the
// reading. What was read before it stays, and what comes after it is left unset.
TEST(Config, AMalformedTableEndsTheReadingButStillAnnouncesIt) {
    const TestGame game({.RemoteConfig = R"({"v1.3_map0PriceList": "1;2;3", "v1.3_mergePrices": "10,20/30",
                                             "v1.3_map1PriceList": "1;2;3", "v1.3_map1Price": 7})"});
    Config& config = Config::Instance();
    int announced = 0;
    // The subscription is made after the game has started, so the counter sees only the reading
    // that the Raise sets off.
    config.OnRemoteConfigInited.Subscribe([&announced] { ++announced; });
    Services::Get().Publisher->ConfigurationLoaded.Raise();

    EXPECT_EQ(announced, 1);
    // Listeners are told even though the reading failed, so being announced does not mean that
    // RemoteConfigInited is true.
    EXPECT_FALSE(config.RemoteConfigInited());
    // These two lines fix the order of reading: the price list of map 0 comes before the merge
    // prices, that of map 1 and its price after them.
    EXPECT_TRUE(config.GetPriceData(Maps::Trochel));
    EXPECT_FALSE(config.GetPriceData(Maps::Kinematics) || config.GetMap1Price());
    EXPECT_GT(game.CountLogged("Config ReadConfigValues General with exception: "), 0);
}

TEST(LevelFilterConfig, KeepsTypedRulesAndLogsMalformedOnes) {
    const Process process;
    const Log::Capture log;
    LevelFilterConfig& filters = LevelFilterConfig::Instance();
    EXPECT_EQ(filters.GetValue<std::vector<int>>(LevelFilterKey::Level)->Data.size(), 53u);
    // This rule reads as "fewer than 32 trampolines", joined to the other rules by Or.
    const auto* trampolines = filters.GetValue<int>(LevelFilterKey::Trampoline);
    EXPECT_EQ(std::tuple(trampolines->Data, trampolines->EqualityType, trampolines->LogicType),
              std::tuple(32, EqualityType::LessThan, LogicType::Or));
    // A lookup that finds no rule of the requested type gives null, so callers must test the
    // pointer. Add, in contrast, throws when it refuses a rule.
    EXPECT_FALSE(filters.GetValue<float>(LevelFilterKey::PassCount) ||
                 filters.GetValue<int>(LevelFilterKey::CoinCount));
    EXPECT_THROW(filters.Add(LevelFilterKey::KeyCount, EqualityData<int>()), std::invalid_argument);

    // A rule is an equality character, a number and a logic character. Each text breaks one part:
    // "=3" lacks the last character, "~3&" has an unknown first one, "=3x" an unknown last one,
    // and "=x&" has no number between them.
    for (const auto& [text, fault] : {std::pair("=3", "DataLength"), std::pair("~3&", "EqualityCharacter"),
                                      std::pair("=3x", "LogicCharacter"), std::pair("=x&", "Number Parse")}) {
        EXPECT_FALSE(LevelFilterConfig::ParseEqualityInt(text));
        EXPECT_EQ(log.Count(fmt::format("ParseEqualityInt {} Error with data: {}", fault, text)), 1);
    }
    // Unlike the remote level orders, a filter takes no descending range, and text without a
    // closing logic character is refused.
    EXPECT_FALSE(LevelFilterConfig::ParseLevel("5-3|") || LevelFilterConfig::ParseLevel("1-3,"));
    const auto levels = LevelFilterConfig::ParseLevel("3-5, 1 - 4,9999-10002&");
    // The second range adds only 1 and 2, since 3 and 4 are already there, and the third stops at
    // 10000.
    EXPECT_THAT(levels->Data, ElementsAre(3, 4, 5, 1, 2, 9999, 10000));
    EXPECT_EQ(levels->LogicType, LogicType::And);
}

} // namespace
} // namespace Orvanel
