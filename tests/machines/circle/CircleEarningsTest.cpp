/*
 * Runs the first map in simulated time and compares the rate, sell limit, income ticks and saved
 * state with exact figures. Each test builds its own TestGame, changes it through input or Grant,
 * lets time pass with Wait and then reads Circle(). The game must exist before Circle() or the
 * event hub is used. Wait lengths sit just before or just after the moment something changes, so a
 * new duration in the game means new waits here.
 */
#include "CircleGame.h"

#include "machines/IncomePoint.h"
#include "platform/ui/WorldText.h"

namespace Orvanel::CircleGame {
namespace {

struct Tick {
    int Point;
    int Shown;
    int Earned;
    bool operator==(const Tick&) const = default;
};

/// The income ticks of the coming seconds.
std::vector<Tick> TicksWithin(TestGame& game, double seconds) {
    // Shared ownership keeps the list alive for the two subscriptions, which outlast this call. A
    // second call adds its own pair of handlers and its own list, so its result starts empty.
    const auto ticks = std::make_shared<std::vector<Tick>>();
    EventManager::Hub().IncomeEvent.Subscribe([ticks](int point, int shown) { ticks->push_back({point, shown, 0}); });
    // Fills in the tick that the handler above has just added, so the income event has to be
    // raised before this one. With no tick yet, back() would have no element.
    EventManager::Hub().SellButtonIncreaseEvent.Subscribe([ticks](int earned) { ticks->back().Earned = earned; });
    game.Wait(seconds);
    return *ticks;
}

TEST(CircleEarnings, HoldingBuildsUpFiveTimesTheRateButNotTheSellLimit) {
    TestGame game(QuietGame());
    EXPECT_FLOAT_EQ(Circle().GetEarningPerSecond(), 0.2f);

    game.Press();
    game.Wait(1);
    // The hold climbs evenly to five times the rate in two seconds: halfway it is three times, 3 *
    // 0.2 = 0.6.
    EXPECT_NEAR(Circle().GetEarningPerSecond(), 0.6f, 0.02f);
    game.Wait(2);
    EXPECT_NEAR(Circle().GetEarningPerSecond(), 1, 0.005f);
    EXPECT_FLOAT_EQ(Circle().GetEarningPerSecond(false), 0.2f);
    EXPECT_NEAR(Circle().GetSellLimit(), 0.2f, 0.001f);
    EXPECT_EQ(game.Text("earnings"), "1.00/秒");

    game.Release();
    game.Wait(1.6);
    EXPECT_EQ(game.Text("earnings"), "0.20/秒");
}

TEST(CircleEarnings, RateFollowsPensPointsAndRemoteTunables) {
    // Three pens with one saved level: the two without an entry count as level 0. Level 2 brings 9
    // and level 0 brings 1, hence 9 + 1 + 1.
    TestGame game(QuietGame({{"PenCountKey", 3}, {"MapPenLevelsKeys", "2,/0/0"}, {"IncomeCountKey", 2}},
                            R"("v1.3_incomeMultiplier": 0.5, "v1.3_incomePerPen": 3)"));
    EXPECT_FLOAT_EQ(Circle().GetEarningPerSecond(), 3 * (9 + 1 + 1) * 2 * 0.5f);
    Grant(PopUpType::Gradient);
    // The special pen adds 5 to the 11 from above.
    EXPECT_EQ(Circle().GetTotalPenLevelIncome(), 16);
}

TEST(CircleEarnings, EveryPassageTicksTwiceAndThePointShowsTheAmount) {
    TestGame game(QuietGame({{"PenCountKey", 7}, {"IncomeCountKey", 2}, {"ScaleCountKey", 1}}));
    // Each passage shows 7 but pays 3 per tick, half of 7 rounded down.
    EXPECT_EQ(TicksWithin(game, 6), (std::vector<Tick>{{0, 7, 3}, {0, 7, 3}, {1, 7, 3}, {1, 7, 3}}));

    Grant(PopUpType::Income);
    // The boost triples after the halving: 3 * 3 = 9, where half of 21 would give 10.
    EXPECT_EQ(TicksWithin(game, 6), (std::vector<Tick>{{0, 21, 9}, {0, 21, 9}, {1, 21, 9}, {1, 21, 9}}));

    const std::vector<IncomePoint*> points = Circle().Object().GetAllInChildren<IncomePoint>();
    ASSERT_TRUE(game.WaitUntil([&] { return points[0]->EarnText->Object().IsShown(); }, 6));
    EXPECT_EQ(points[0]->EarnText->Value(), "+21");
    EXPECT_FALSE(points[1]->EarnText->Object().IsShown());
    game.Wait(0.8);
    EXPECT_FALSE(points[0]->EarnText->Object().IsShown());
}

TEST(CircleEarnings, SpeedBoostTriplesTurningAndRateForThirtySecondsOfFreeHands) {
    TestGame game(QuietGame());
    Grant(PopUpType::Speed);
    EXPECT_FLOAT_EQ(Circle().GetEarningPerSecond(), 0.6f);
    EXPECT_FLOAT_EQ(Circle().GetSellLimit(), 0.2f);
    const float before = Circle().Rig.TotalRotationAmount();
    game.Wait(1);
    EXPECT_NEAR(Circle().Rig.TotalRotationAmount() - before, 180, 2);

    GameManager::Instance()->ButtonDown = true;
    game.Wait(5);
    GameManager::Instance()->ButtonDown = false;
    // The five seconds with a button down do not use up the boost. 1 + 28.5 = 29.5 seconds have
    // counted here, and the next second passes 30.
    game.Wait(28.5);
    EXPECT_FLOAT_EQ(Circle().GetEarningPerSecond(), 0.6f);
    game.Wait(1);
    EXPECT_FLOAT_EQ(Circle().GetEarningPerSecond(), 0.2f);
}

TEST(CircleEarnings, TheHoldNeverSticks) {
    const std::vector<std::pair<const char*, std::function<void(TestGame&)>>> interruptions{
        {"lost focus", [](TestGame& game) { game.PauseAndResume(); }},
        {"a video",
         [](TestGame& game) {
             game.Video("stand-in");
             GameManager::Instance()->PlayRewardedVideo(RewardReason::None);
             game.Wait(6);
         }},
        {"a release while a button is down",
         [](TestGame& game) {
             GameManager::Instance()->ButtonDown = true;
             game.Release();
         }},
        {"a release while the map is hidden",
         [](TestGame& game) {
             Circle().Object().Hide();
             game.Release();
             // Frames must run while the map is hidden, so that the release falls wholly within
             // that time.
             game.Frames(2);
             Circle().Object().Show();
         }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        TestGame game(QuietGame());
        game.Press();
        game.Wait(1.5);
        interrupt(game);
        // Long enough for the rate to sink back after the hold, which the first two interruptions
        // must end without a release from the test.
        game.Wait(2);
        EXPECT_FLOAT_EQ(Circle().GetEarningPerSecond(), 0.2f);
        EXPECT_FLOAT_EQ(Circle().GetSellLimit(), 0.2f);
    }
}

TEST(CircleEarnings, LeavingTheMapEndsRewardsAndOffersThemAgain) {
    TestGame game(QuietGame());
    for (const PopUpType reward : {PopUpType::Income, PopUpType::Speed, PopUpType::Gradient}) {
        Grant(reward);
    }
    game.Wait(18);

    Circle().Object().Hide();
    EXPECT_FLOAT_EQ(Circle().GetEarningPerSecond(), 0.2f);
    EXPECT_EQ(Levels(), std::vector{0});
    game.Frames(1);
    EXPECT_TRUE(game.SavedString("OnScreenRewardedKey")->starts_with("1,1,0,1,0,0,/"));

    const auto ended = std::make_shared<std::vector<PopUpType>>();
    EventManager::Hub().RewardedEffectFinished.Subscribe([ended](PopUpType type) { ended->push_back(type); });
    Circle().Object().Show();
    // 18 + 11.5 = 29.5 seconds since the grants. The effects stopped on leaving, yet their finish
    // events still come at 30 seconds, Speed before Income.
    game.Wait(11.5);
    EXPECT_TRUE(ended->empty());
    game.Wait(1);
    EXPECT_EQ(*ended, (std::vector{PopUpType::Speed, PopUpType::Income}));
}

} // namespace
} // namespace Orvanel::CircleGame
