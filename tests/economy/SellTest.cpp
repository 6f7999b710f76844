/*
 * Exercises the sell button and the companion that pays a multiple of its value for a video. The
 * value collects until it reaches a limit, which wakes the button; the companion then counts its
 * multiplier down from 5 in timed steps. IdleGame sets the income multiplier to 0, so a case can
 * put in an exact value and follow it to the coins.
 */
#include "core/EventManager.h"
#include "economy/EconomyGame.h"
#include "economy/IncrementalButton.h"
#include "economy/RewardedSellButton.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Image.h"

namespace Orvanel {
namespace {

/// A machine whose pens earn nothing, so that the sell value is what a test makes it.
TestGameOptions IdleGame(const std::string& remote = {}) {
    return QuietGame({{"IncomeCountKey", 2}}, R"("v1.3_incomeMultiplier": 0)" + (remote.empty() ? "" : ", " + remote));
}

IncrementalButton& SellButton() {
    return *FindOnCanvas("sell").Get<IncrementalButton>();
}

/// Wakes the sell button and waits for its companion.
void Offer(TestGame& game, float value) {
    // Gives the game time to learn whether a video is available before the button wakes.
    game.Wait(Settle);
    SellButton().SetSellButtonValue(value);
    game.Wait(Settle);
}

TEST(SellButton, WakesAtTheLimitAndNotAtZero) {
    {
        // 0.25 × 2 income points × 2000.
        TestGame game(QuietGame({{"IncomeCountKey", 2}},
                                R"("v1.3_incomeMultiplier": 0.25, "v1.4_sellButtonActivationDelay": 2000)"));
        // The value starts 0.6 below the limit of 1000, and the pens earn the rest in a little
        // over a second.
        SellButton().SetSellButtonValue(999.4f);
        game.Wait(1);
        EXPECT_FALSE(game.IsInteractable("sell"));
        game.Wait(0.3);
        EXPECT_TRUE(game.IsInteractable("sell"));
        EXPECT_EQ(game.Text("sell"), "1.00K");
    }
    // With a multiplier of 0 the limit is 0 too, and the value reaches it from the start; the
    // button must still sleep until something is earned.
    TestGame game(IdleGame());
    game.Wait(1);
    EXPECT_FALSE(game.IsInteractable("sell"));
    EventManager::Hub().SellButtonIncreaseEvent.Raise(1);
    game.Frames(1);
    EXPECT_TRUE(game.IsInteractable("sell"));
}

TEST(SellButton, PaysTheTruncatedValueFliesCoinsAndGoesBackToSleep) {
    TestGame game(IdleGame());
    Offer(game, 120.9f);
    game.ClearEvents();
    game.Tap("sell");
    EXPECT_EQ(game.SavedInt("CoinCountKey"), 120);
    EXPECT_EQ(game.Events("backend").at(0).Params, R"({"count":120,"source":"SellArt"})");
    EXPECT_EQ(game.Text("sell"), "0");
    EXPECT_FALSE(game.IsInteractable("sell"));
    EXPECT_FALSE(game.IsShown("sell-video"));

    const SceneObject& coins = *GuiManager::Instance()->MoneyPanel;
    // Fifteen coins are in flight by now, and all of them must be gone after the next wait.
    game.Frames(16);
    EXPECT_EQ(coins.ChildCount(), 15);
    game.Wait(0.35);
    EXPECT_EQ(coins.ChildCount(), 0);
    EXPECT_FLOAT_EQ(SellButton().Object().LocalScale().x, 1);
}

TEST(SellMultiplier, CountsDownToTwoAndPaysItsMultipleOfTheTruncatedValue) {
    TestGame game(IdleGame());
    Offer(game, 99.7f);
    // 99.7 is cut to 99 before it is multiplied: 5 × 99 = 495, where 5 × 99.7 would give 498. The
    // last step, 2X, can still be taken after its 30 seconds.
    for (const auto& [shown, seconds] : {std::pair{"495", 4}, {"396", 7}, {"297", 10}, {"198", 30}}) {
        EXPECT_EQ(game.Text("sell-video"), shown);
        game.Wait(seconds - 0.5);
        EXPECT_EQ(game.Text("sell-video"), shown);
        game.Wait(0.5);
    }
    game.Tap("sell-video");
    game.Frames(2);
    EXPECT_EQ(game.SavedInt("CoinCountKey"), 198);
    EXPECT_EQ(game.Text("sell"), "0");

    Offer(game, 10);
    EXPECT_EQ(game.Text("sell-multiplier"), "5X");
}

TEST(SellMultiplier, StandsStillWhileItsVideoPlays) {
    TestGame game(IdleGame());
    game.Video("stand-in");
    Offer(game, 100);
    game.Tap("sell-video");
    // Longer than the 4 seconds of the 5X step, so a countdown that kept running would pay 400.
    game.Wait(6);
    EXPECT_EQ(game.SavedInt("CoinCountKey"), 500);
}

TEST(SellMultiplier, Saturates) {
    TestGame game(IdleGame());
    // Five times 1e9 does not fit in an int.
    Offer(game, 1e9f);
    game.Tap("sell-video");
    game.Frames(2);
    EXPECT_EQ(game.SavedInt("CoinCountKey"), MaxInt);
}

TEST(SellMultiplier, TakesARemoteListOfAtLeastThreeTimes) {
    // Two times are too few, so the built-in ones apply: 4 seconds of 5X, then 4X. In 4,0,9 the
    // empty 4X step is skipped. In 4,1,0,0 the steps are over after 5 seconds and the button is
    // gone.
    const struct {
        const char* Timers;
        /// Six seconds after it appeared; none when it is gone.
        const char* Multiplier;
    } cases[] = {{"1,1", "4X"}, {"4,0,9", "3X"}, {"4,1,0,0", nullptr}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Timers);
        TestGame game(IdleGame(R"("v1.4_sellRewardedTimers": ")" + std::string(each.Timers) + "\""));
        Offer(game, 100);
        const Image& fill = *SellButton().RewardedSellButton->FillImage;
        // A step of zero seconds must not turn the fill into 0 / 0 at any moment.
        EXPECT_FALSE(game.WaitUntil([&] { return std::isnan(fill.FillAmount()); }, 6));
        ASSERT_EQ(game.IsShown("sell-video"), each.Multiplier != nullptr);
        if (each.Multiplier) {
            EXPECT_EQ(game.Text("sell-multiplier"), each.Multiplier);
        }
    }
}

} // namespace
} // namespace Orvanel
