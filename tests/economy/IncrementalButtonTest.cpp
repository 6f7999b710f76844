/*
 * Plays the upgrade and merge buttons of the play screen against a fixed remote price list. Each
 * case builds a game from saved values, acts through taps and video endings, and reads back button
 * faces, coins and saved keys. The level stored for a button picks its price, so the checks follow
 * one chain: a tap pays or plays a video, the level moves, the next price shows.
 */
#include "core/GameManager.h"
#include "core/Registry.h"
#include "economy/EconomyGame.h"

namespace Orvanel {
namespace {

// The groups are income, pens and scale: pens cost 10, 20, then 30 for good, as the last price
// repeats. Merge prices have one row a map.
const std::string Prices = R"("v1.3_map0PriceList": "100,200;10,20,30;50", "v1.3_mergePrices": "7,9/7,9")";
constexpr const char* LevelsKey = "UpgradeButtonLevelsKey";

/// Three equal pens on the first map.
TestGameOptions MergeableGame(int coins) {
    return QuietGame({{"CoinCountKey", coins}, {"PenCountKey", 3}, {"MapPenLevelsKeys", "0,0,0,/0/0"}}, Prices);
}

TEST(IncrementalButton, ChoosesItsFaceFromCoinsVideoAndMachine) {
    TestGame game(QuietGame({{"CoinCountKey", 49}, {"PenCountKey", 4}}, Prices));
    game.Wait(Settle);
    EXPECT_EQ(game.Text("add-pen"), "满级");
    EXPECT_FALSE(game.IsInteractable("add-pen"));
    EXPECT_FALSE(game.IsShown("add-pen-free"));
    EXPECT_TRUE(game.IsInteractable("add-scale"));
    EXPECT_TRUE(game.IsShown("add-scale-free"));

    // 49 coins are one short of the price, so the scale button was alive only through its video.
    game.Video("unavailable");
    game.Wait(Settle);
    EXPECT_EQ(game.Text("add-scale"), "50");
    EXPECT_FALSE(game.IsInteractable("add-scale"));
    EXPECT_FALSE(game.IsShown("add-scale-free"));

    GameManager::Instance()->UpdateCoinsDiff(1, true);
    game.Tap("add-scale");
    EXPECT_EQ(game.Text("coins"), "0");
    EXPECT_EQ(game.Text("add-pen"), "10") << "the larger machine has room for pens again";
}

TEST(IncrementalButton, PurchasesAreSavedReportedAndPricedByLevel) {
    TestGame game(QuietGame({{"CoinCountKey", 1000}}, Prices));
    game.ClearEvents();
    game.Press("add-pen");
    EXPECT_TRUE(GameManager::Instance()->ButtonDown);
    game.Release();
    EXPECT_FALSE(GameManager::Instance()->ButtonDown);
    // The position in the list is the button type: 1 for pens, 2 for scale. Each save in a run
    // leaves one more comma at the end.
    EXPECT_EQ(game.SavedString(LevelsKey), "-1,1,0,0,0,0,0,0,");
    EXPECT_THAT(game.EventNames("backend"), testing::Contains("money_spent"));
    EXPECT_THAT(game.EventNames("publisher"), testing::Contains("map_Trochel_AddPencil_button_clicked"));

    game.Tap("add-scale");
    EXPECT_EQ(game.SavedString(LevelsKey), "-1,1,1,0,0,0,0,0,,");
    game.KillAndRestart();
    EXPECT_EQ(game.Text("add-pen"), "20");
    EXPECT_EQ(game.Text("coins"), "940");
    EXPECT_EQ(Registry::PenCount(), 2);
}

TEST(IncrementalButton, AVideoGrantsTheUpgradeAndLeavesItsPrice) {
    TestGame game(QuietGame({}, Prices));
    game.Wait(Settle);
    for (const char* ending : {"skipped", "failed", "finished"}) {
        game.Video(ending);
        game.Tap("add-pen");
        game.Frames(2);
    }
    // Only the finished video adds a pen, and as the level is not saved the next pen still costs
    // the first price.
    EXPECT_EQ(game.SavedInt("PenCountKey"), 2);
    EXPECT_EQ(game.Text("add-pen"), "10");
    EXPECT_EQ(game.SavedString(LevelsKey), std::nullopt);
}

TEST(IncrementalButton, DamagedLevelsReadAsTheNearestValidOnes) {
    // Entries that are absent, unreadable or negative count as 0, with one warning a text. A level
    // beyond the list is valid: 7 costs the last price and becomes 8, while the largest int stays
    // put instead of overflowing.
    const struct {
        const char* Stored;
        int Price;
        const char* Saved;
        int Warnings;
    } cases[] = {
        {"-1", 10, "-1,1,0,0,0,0,0,0,", 1},
        {"-1,x,4,0,0,0,0,0", 10, "-1,1,4,0,0,0,0,0,", 1},
        {"-1,-5,0,0,0,0,0,0", 10, "-1,1,0,0,0,0,0,0,", 1},
        {"-1,7,0,0,0,0,0,0", 30, "-1,8,0,0,0,0,0,0,", 0},
        {"-1,2147483647,0,0,0,0,0,0", 30, "-1,2147483647,0,0,0,0,0,0,", 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Stored);
        TestGame game(QuietGame({{"CoinCountKey", 100}, {LevelsKey, each.Stored}}, Prices));
        EXPECT_EQ(game.Text("add-pen"), std::to_string(each.Price));
        game.Tap("add-pen");
        EXPECT_EQ(game.SavedInt("CoinCountKey"), 100 - each.Price);
        EXPECT_EQ(game.SavedString(LevelsKey), each.Saved);
        EXPECT_EQ(game.CountLogged(LevelsKey), each.Warnings);
    }
}

TEST(MergeButton, TakesOnePriceMergesOnceAndHides) {
    TestGame game(MergeableGame(100));
    game.Tap("merge");
    EXPECT_FALSE(game.IsShown("merge"));
    game.Wait(Settle);
    EXPECT_EQ(game.SavedInt("PenCountKey"), 1);
    EXPECT_EQ(game.Text("coins"), "93");

    // The merged pen has a higher level, so only the third new pen completes a set. They cost 10 +
    // 20 + 30 of the 93 coins, and the 33 left cover the second merge price.
    game.Tap("add-pen");
    game.Tap("add-pen");
    EXPECT_FALSE(game.IsShown("merge"));
    game.Tap("add-pen");
    EXPECT_EQ(game.Text("merge"), "9");
}

TEST(MergeButton, StepsItsLevelOnEveryVideoAndComesBackAfterAMissedOne) {
    TestGame game(MergeableGame(0));
    game.Wait(Settle);
    // The level moves even when the video grants nothing: to 1 after the skipped one and 2 after
    // the failed one, both priced 9. The finished one makes it 3.
    for (const char* ending : {"skipped", "failed"}) {
        game.Video(ending);
        game.Tap("merge");
        game.Frames(2);
        EXPECT_EQ(game.Text("merge"), "9") << ending;
    }
    game.Video("finished");
    game.Tap("merge");
    game.Wait(Settle);
    EXPECT_FALSE(game.IsShown("merge"));
    EXPECT_EQ(game.SavedInt("PenCountKey"), 1);
    EXPECT_EQ(game.SavedString(LevelsKey), "-1,0,0,0,0,0,0,3,,,");
}

TEST(MergeButton, IsBackAfterAMergeThatEndedBehindTheShop) {
    // Three of the six pens merge and three are left for another merge, so the button has to
    // return.
    TestGame game(QuietGame({{"CoinCountKey", 100}, {"ScaleCountKey", 1}, {"PenCountKey", 6}}, Prices));
    game.Tap("merge");
    game.Tap("shop");
    game.Wait(Settle);
    game.Tap("close");
    EXPECT_TRUE(game.CanTap("merge"));
}

TEST(MergeButton, TakesNothingWhenNoMergeIsPossibleAnyMore) {
    TestGame game(QuietGame({{"CoinCountKey", 100}}, Prices));
    // Forced into view without a set of three, so the tap itself has to find out that nothing can
    // merge.
    FindOnCanvas("merge").Show();
    game.Tap("merge");
    EXPECT_FALSE(game.IsShown("merge"));
    EXPECT_EQ(game.Text("coins"), "100");
    EXPECT_EQ(game.SavedString(LevelsKey), std::nullopt);
}

} // namespace
} // namespace Orvanel
