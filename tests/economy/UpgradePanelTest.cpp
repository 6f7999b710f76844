/*
 * Checks how the play screen moves between the three maps and what it keeps for each. The arrows
 * either buy the next map or step to one already bought, and an arrival brings up the prices, sell
 * value and earnings of the map now active. Cases act by taps or by calling the panel's button
 * methods, and read the result from the canvas, the registry and saved keys.
 */
#include "economy/UpgradePanel.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "economy/EconomyGame.h"
#include "platform/ui/Text.h"
#include "screens/PlayPanel.h"

namespace Orvanel {
namespace {

UpgradePanel& Panel() {
    return *GuiManager::Instance()->PlayPanel->UpgradePanel;
}

// The first child of the price text is the sign that the coins do not suffice.
bool ShowsNotEnough() {
    return Panel().Arrows.NextMapPriceText->Object().Child(0).IsShown();
}

TEST(MapSwitching, BuysTheNextMapOnceForExactlyItsPrice) {
    // One coin short of what the second map costs.
    TestGame game(QuietGame({{"CoinCountKey", 99999}}));
    game.ClearEvents();
    game.Tap("next-map");
    EXPECT_TRUE(ShowsNotEnough());
    EXPECT_THAT(game.EventNames("publisher"), testing::IsEmpty());

    GameManager::Instance()->UpdateCoinsDiff(1, true);
    EXPECT_FALSE(ShowsNotEnough());
    game.Tap("next-map");
    EXPECT_THAT(game.EventNames("social"), testing::ElementsAre("map_Kinematics_unlocked", "map_Kinematics_opened"));
    EXPECT_EQ(game.SavedInt("CoinCountKey"), 0);
    EXPECT_EQ(game.SavedInt("LastOpenedMapIndexKey"), 1);
    EXPECT_EQ(game.SavedInt("ActiveMapIndexKey"), 1);
    EXPECT_FALSE(GameManager::Instance()->Maps[0]->IsShown());
    EXPECT_TRUE(GameManager::Instance()->Maps[1]->IsShown());

    game.Tap("previous-map");
    // A map already bought shows no price and is entered for free.
    EXPECT_FALSE(game.IsShown("next-map-price"));
    game.Tap("next-map");
    EXPECT_EQ(game.Text("next-map-price"), "250K");
}

TEST(MapSwitching, JudgesTheNewMapsPriceOnArrival) {
    TestGame game(QuietGame({{"CoinCountKey", 200000}}));
    game.Tap("next-map");
    EXPECT_TRUE(ShowsNotEnough()) << "the 100K left would have covered the first price, not the second";
}

TEST(MapSwitching, JudgesThePriceAgainAfterSpendingInTheShop) {
    TestGame game(QuietGame({{"CoinCountKey", 100000}}));
    game.Tap("shop");
    // The coins cover the map's price exactly, so any spending makes them too few; the panel has
    // to notice that once the shop is closed.
    game.Tap("shop-unlock");
    game.Wait(3);
    game.Tap("close");
    EXPECT_TRUE(ShowsNotEnough());
}

TEST(MapSwitching, EachMapKeepsItsOwnLevelsAndSellValue) {
    // The stored pen level, 2, belongs to the first map and gives 30 there; the second map starts
    // at level 0 with 11.
    TestGame game(QuietGame({{"LastOpenedMapIndexKey", 1}, {"UpgradeButtonLevelsKey", "-1,2,0,0,0,0,0,0"}},
                            R"("v1.3_map0PriceList": "1;10,20,30;1", "v1.3_map1PriceList": "1;11,21,31;1")"));
    game.Hold(8);
    game.Tap("next-map");
    EXPECT_EQ(game.Text("add-pen"), "11");
    EXPECT_EQ(game.Text("sell"), "0");
    game.Tap("previous-map");
    EXPECT_EQ(game.Text("add-pen"), "30");
    EXPECT_NE(game.Text("sell"), "0");
}

TEST(MapSwitching, TheEarningsDisplayFollowsTheMap) {
    TestGame game(QuietGame({{"LastOpenedMapIndexKey", 2}, {"Map2IncomeCountKey", 5}, {"PenCountKey", 2}}));
    // Not by taps: a tap also holds the machine for a moment, which refreshes the display.
    for (const char* shown : {"0.20/秒", "1.00/秒"}) {
        Panel().NextMapButtonDown();
        game.Wait(Settle);
        EXPECT_EQ(game.Text("earnings"), shown);
    }
    // On the way back the first map earns 0.2 for each of its two pens; the 1.00 above came from
    // the third map's five income points.
    for (const char* shown : {"0.20/秒", "0.40/秒"}) {
        Panel().PreMapButtonDown();
        game.Wait(Settle);
        EXPECT_EQ(game.Text("earnings"), shown);
    }
    Panel().CalcOtherMapIncome();
    EXPECT_EQ(Panel().OtherMapEarning(), 1) << "0.4 a second since the second map was entered";
}

TEST(MapSwitching, TheSecondMapsMergeBringsItsOwnArrows) {
    TestGame game(QuietGame({{"CoinCountKey", 1000}, {"LastOpenedMapIndexKey", 1}, {"ActiveMapIndexKey", 1}}));
    // With the pen already there this makes a set of three. The merge button then brings a second
    // set of arrows in place of the usual one, which returns on the first map, where nothing can
    // merge.
    game.Tap("add-pen");
    game.Tap("add-pen");
    EXPECT_TRUE(Panel().MergeActiveMapButtons->IsShown());
    EXPECT_FALSE(Panel().Arrows.NextMapButton->IsShown());
    EXPECT_EQ(game.Text("next-map"), "250K");

    game.Tap("previous-map");
    EXPECT_FALSE(Panel().MergeActiveMapButtons->IsShown());
    EXPECT_FALSE(game.IsShown("previous-map"));
    EXPECT_TRUE(game.CanTap("next-map"));
}

TEST(MapSwitching, ADamagedSaveKeepsThePlayersMapAndNeverStepsOutsideTheThree) {
    // A last opened map that is too low or too high does not cost the player a valid active map: 2
    // stays 2. An active index outside 0 to 2 reads as 0.
    const struct {
        int Active;
        int LastOpened;
        int Shown;
    } cases[] = {{2, 0, 2}, {9, 1, 0}, {-3, 2, 0}, {2, 9, 2}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.Active << " of " << each.LastOpened);
        TestGame game(QuietGame({{"ActiveMapIndexKey", each.Active}, {"LastOpenedMapIndexKey", each.LastOpened}}));
        EXPECT_EQ(Registry::ActiveMapIndex(), each.Shown);
        EXPECT_TRUE(GameManager::Instance()->Maps[each.Shown]->IsShown());
        // Both keys end in this text, so their warnings are counted together.
        EXPECT_EQ(game.CountLogged("MapIndexKey"), 1);
        // Steps outward from the edge: back from the first map, onward from the last.
        each.Shown == 0 ? Panel().PreMapButtonDown() : Panel().NextMapButtonDown();
        EXPECT_EQ(Registry::ActiveMapIndex(), each.Shown);
    }
}

TEST(Countdowns, CarryRoundedSecondsAndEndWithTheirTimeOrTheMap) {
    TestGame game(QuietGame({{"LastOpenedMapIndexKey", 1}}));
    // 59.9 is rounded up to 01:00. The second Speed countdown is ignored while the first runs, so
    // that one still ends after a second.
    Panel().OpenTimer(PopUpType::Income, 59.9f);
    Panel().OpenTimer(PopUpType::Speed, 1);
    Panel().OpenTimer(PopUpType::Gradient, 90);
    Panel().OpenTimer(PopUpType::Speed, 5);
    game.Frames(2);
    EXPECT_EQ(game.Text("countdown-0"), "01:00");
    EXPECT_EQ(game.Text("countdown-1"), "00:01");
    EXPECT_EQ(game.Text("countdown-2"), "01:30");

    game.Wait(1);
    EXPECT_EQ(game.Text("countdown-0"), "00:59");
    EXPECT_FALSE(game.IsShown("countdown-1"));
    game.Tap("next-map");
    EXPECT_FALSE(game.IsShown("countdown-0"));
    EXPECT_FALSE(game.IsShown("countdown-2"));
}

} // namespace
} // namespace Orvanel
