/*
 * Checks the two sources of a price. ButtonPrices is the built-in table, whose entries list a
 * price for each level or hold a closed form, and PriceList puts the remote list in front of it
 * for one map and one button type. A request falls through the remote group, then the table, then
 * a fixed last price.
 */
#include "economy/ButtonPrices.h"
#include "economy/EconomyGame.h"
#include "economy/PriceList.h"
#include "platform/base/DataNode.h"
#include "platform/base/Numbers.h"
#include "platform/base/StartupError.h"

namespace Orvanel {
namespace {

TEST(ButtonPrices, GivesClosedFormAndListedValuesFromTheFirstEntryOfAType) {
    // The second AddPencil entry lists a single price and would give 0 for level 3, so 262 shows
    // that the first entry counts. Past the end of a list, and for a type without an entry, the
    // price is 0.
    ButtonPrices prices{.Buttons = {{ButtonType::AddPencil, true, 100, 50, 2.0f},
                                    {ButtonType::AddPencil, false, 0, 0, 0, {1}},
                                    {ButtonType::AddIncome, false, 0, 0, 0, {3, 4}},
                                    {ButtonType::AddScale, true, 10, 1, 1.5f}}};
    EXPECT_EQ(prices.GetValue(ButtonType::AddPencil, 3), 262);
    EXPECT_EQ(prices.GetValue(ButtonType::AddPencil, MaxInt), MaxInt);
    EXPECT_EQ(prices.GetValue(ButtonType::AddIncome, 1), 4);
    EXPECT_EQ(prices.GetValue(ButtonType::AddIncome, 2), 0);
    EXPECT_EQ(prices.GetValue(ButtonType::Merge, 0), 0);

    // AddScale reads from a table that has to be filled first; its growth stops at the largest int
    // instead of wrapping.
    prices.CalculateAddRoutePrices();
    ASSERT_EQ(prices.AddScalePrices.size(), 500u);
    EXPECT_EQ(prices.GetValue(ButtonType::AddScale, 0), 10);
    EXPECT_EQ(prices.GetValue(ButtonType::AddScale, 3), 38);
    EXPECT_EQ(prices.GetValue(ButtonType::AddScale, 499), MaxInt);
}

TEST(ButtonPrices, RejectsATableThatCannotBeMeant) {
    // AddPen is no known type name, and one negative price spoils an entry.
    for (const char* entry : {R"({"ButtonType": "AddPen", "ValuesPerLevels": [1]})",
                              R"({"ButtonType": "Merge", "ValuesPerLevels": [1, -1]})"}) {
        const std::string table = R"({"AddScalePrices": [], "Buttons": [)" + std::string(entry) + "]}";
        EXPECT_THROW(ButtonPrices::Read(DataNode::Parse(table, "prices.json")), StartupError) << entry;
    }
}

TEST(PriceList, PrefersAUsableRemoteListAndFallsBackOnTheTable) {
    TestGame game(QuietGame({}, R"("v1.3_map0PriceList": "1,2;3,4,5", "v1.3_map1PriceList": "x;6,-7;8",
                                   "v1.3_mergePrices": "11,12/13,14")"));
    const ButtonPrices table{.Buttons = {{ButtonType::AddScale, true, 0, 0, 0, {70, 71}},
                                         {.ButtonType = ButtonType::AddParticle, .ValuesPerLevels = {80}},
                                         {.ButtonType = ButtonType::Merge, .ValuesPerLevels = {90}}},
                             .AddScalePrices = {60, 61}};
    // Map 0 has no third group, so scale level 1 comes from AddScalePrices: 61. Where those prices
    // end, the last listed one repeats: 71. One bad number spoils its whole group: pens on map 1
    // lose their valid 6 too, and without a table entry they cost 10000.
    const struct {
        const char* Case;
        Maps Map;
        ButtonType Type;
        int Level;
        int Price;
    } cases[] = {
        {"listed", Maps::Trochel, ButtonType::AddIncome, 1, 2},
        {"past the end", Maps::Trochel, ButtonType::AddPencil, 7, 5},
        {"missing group: the closed form", Maps::Trochel, ButtonType::AddScale, 1, 61},
        {"arms are the scale group", Maps::Kinematics, ButtonType::AddArm, 0, 8},
        {"no number, no entry", Maps::Kinematics, ButtonType::AddIncome, 0, 24000},
        {"negative price, no entry", Maps::Kinematics, ButtonType::AddPencil, 0, 10000},
        {"no list for the map", Maps::Rotating2D, ButtonType::AddParticle, 0, 80},
        {"past the built-in end", Maps::Rotating2D, ButtonType::AddScale, 9, 71},
        {"merge row", Maps::Kinematics, ButtonType::Merge, 1, 14},
        {"no merge row", Maps::Rotating2D, ButtonType::Merge, 0, 90},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(PriceList(each.Map, each.Type, table).PriceOf(each.Level, table), each.Price) << each.Case;
    }
}

} // namespace
} // namespace Orvanel
