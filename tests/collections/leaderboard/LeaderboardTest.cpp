/*
 * Checks how the player is ranked among the shipped players and how another player's machine is
 * shown. Earnings decide the rank, and the player's row takes the place of a listed player.
 * Clicking another row builds a replica from that player's setup and switches to the camera for
 * its map, and closing must bring back the play view. Watch is the shortcut for these tests: it
 * overwrites the last setup, clicks its rank and finds the replica through the camera that follows
 * it.
 */
#include "collections/ArtManager.h"
#include "collections/leaderboard/LeaderboardManager.h"
#include "collections/leaderboard/LeaderboardMap.h"
#include "core/CameraManager.h"
#include "core/GameManager.h"
#include "machines/IncomePoint.h"
#include "machines/PenScript.h"
#include "machines/arms/KinematicsManager.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/PaintCanvas.h"
#include "platform/scene/Input.h"
#include "support/QuietGame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Orvanel {
namespace {

LeaderboardManager& Leaderboard() {
    return *LeaderboardManager::Instance();
}

CameraManager& Cameras() {
    return *CameraManager::Instance();
}

// Compares the camera the brain has really made active with the indexed one, so a switch that was
// requested but not carried out fails.
bool IsShowing(int cameraIndex) {
    return Cameras().MainCamera->Object().Get<CameraBrain>()->ActiveCamera() == Cameras().VirtualCameras[cameraIndex];
}

/// Opens the spectator view of a player who takes the last place.
LeaderboardMap& Watch(const LeaderboardSetup& setup) {
    Leaderboard().Setups.back() = setup;
    // Ranks start at 1 while setups are indexed from 0, so rank PlayerCount belongs to the last
    // setup.
    Leaderboard().ButtonClicked(LeaderboardManager::PlayerCount, setup.Name);
    return *Cameras().VirtualCameras[CameraManager::LeaderboardIndex(setup.Map)]->Follow->Get<LeaderboardMap>();
}

template <typename T>
std::vector<T*> ShownIn(const LeaderboardMap& replica) {
    std::vector<T*> parts = replica.Object().GetAllInChildren<T>();
    // Hidden parts are left out, because a replica can hold more pens and income points than its
    // setup uses.
    std::erase_if(parts, [](const T* part) { return !part->Object().IsShown(); });
    return parts;
}

std::vector<int> PenLevelsOf(const LeaderboardMap& replica) {
    std::vector<int> levels;
    for (const PenScript* pen : ShownIn<PenScript>(replica)) {
        levels.push_back(pen->PenLevel());
    }
    return levels;
}

TEST(LeaderboardTest, ThePlayerTakesThePlaceOfTheLowestWhoEarnsMore) {
    TestGame game;
    const auto revenue = [](int index) { return Leaderboard().GetSetup(index).Revenue; };
    // Setups run from the highest revenue down, and the player takes the place of the lowest one
    // who earns more. Matching index 50 leaves index 49 as that one, which is rank 50; a cent less
    // makes it index 50 itself, rank 51. With nobody above, the rank is 1.
    const std::pair<float, int> cases[] = {{0, 100},          {revenue(99), 99}, {revenue(50) - 0.01f, 51},
                                           {revenue(50), 50}, {revenue(1), 1},   {1e9f, 1}};
    for (const auto& [money, rank] : cases) {
        EXPECT_EQ(Leaderboard().GetRank(money), rank) << money;
    }
}

TEST(LeaderboardTest, TheRankFollowsPurchasesButNotHoldingAndMovesThePlayersRow) {
    TestGame game(PastTheTutorial({{"CoinCountKey", 100}}));
    // Holding must not lift the rank, although it is the way to speed the machine up.
    game.Hold(2);
    EXPECT_EQ(game.Text("rank"), "#100");
    game.Tap("leaderboard");
    EXPECT_EQ(game.Text("rank-100-name"), "You");
    EXPECT_EQ(game.Text("rank-100"), "0.20/秒");
    game.Tap("rank-100");
    EXPECT_FALSE(game.IsShown("spectator-name"));
    game.Tap("close");

    for (int pen = 0; pen < 3; ++pen) {
        game.Tap("add-pen");
    }
    game.Frames(2);
    // Three more pens turn the 0.20 of one pen into 0.80. The expected rank is worked out from
    // that figure, so the test does not depend on the shipped revenues.
    const std::string rank = std::to_string(Leaderboard().GetRank(0.8f));
    EXPECT_EQ(game.Text("rank"), "#" + rank);
    game.Tap("leaderboard");
    EXPECT_EQ(game.Text("rank-" + rank + "-name"), "You");
    EXPECT_TRUE(game.CanTap("rank-" + rank));
    // Once the player has moved up, the last row belongs to the setup at index 99 again.
    EXPECT_EQ(game.Text("rank-100-name"), Leaderboard().GetSetup(99).Name);
}

TEST(LeaderboardTest, AFullyUpgradedPlayerTakesFirstPlaceAndCanScrollDownToTheLast) {
    TestGame game(PastTheTutorial({{"ActiveMapIndexKey", 1},
                                   {"LastOpenedMapIndexKey", 1},
                                   {"ArmCountKey", 5},
                                   {"KinematicsMapPenCountKey", 50},
                                   {"KinematicsMapIncomeCountKey", 12},
                                   {"MapPenLevelsKeys", "0,/2,1,/0/"}}));
    game.Frames(3);
    EXPECT_EQ(game.Text("rank"), "#1");
    EXPECT_GT(LeaderboardManager::PlayerEarnings(), Leaderboard().GetSetup(0).Revenue);

    game.Tap("leaderboard");
    EXPECT_FALSE(game.CanTap("rank-100"));
    // The pointer is placed over the list first, so that the wheel has something to scroll.
    InputQueue::MovePointer({270, 480});
    InputQueue::TurnWheel({0, -400});
    game.Wait(2);
    EXPECT_TRUE(game.CanTap("rank-100"));
}

TEST(LeaderboardTest, EveryShippedPlayersMachineDrawsAndWouldEarnAboutTheirRevenue) {
    TestGame game(PastTheTutorial());
    // Loops over a copy, because Watch overwrites the last setup on every pass. On the live list
    // the final pass would see the previous player again.
    for (const LeaderboardSetup& setup : std::vector(Leaderboard().Setups)) {
        SCOPED_TRACE(setup.Name);
        // A handle turns empty when its object is destroyed, which lets the end of the loop check
        // that leaving really removes the replica.
        const Handle<LeaderboardMap> replica = Watch(setup);
        game.Frames(6);
        int weight = 0;
        for (const int level : PenLevelsOf(*replica)) {
            weight += PenLevels::Weight(level);
        }
        const float rate = 0.2f * static_cast<float>(weight * Count(ShownIn<IncomePoint>(*replica)));
        // The margin is 0.1 plus a tenth of the revenue, so a player listed at 5 may be off by
        // 0.6.
        EXPECT_NEAR(rate, setup.Revenue, 0.1f + 0.1f * setup.Revenue);
        ASSERT_EQ(ShownIn<PaintCanvas>(*replica).size(), 1u);
        EXPECT_TRUE(game.WaitUntil([&] { return !ShownIn<PaintCanvas>(*replica).front()->IsBlank(); }, 2));

        Leaderboard().BackToButtonClicked();
        game.Frames(1);
        EXPECT_FALSE(replica);
    }
}

TEST(LeaderboardTest, TheSpectatorViewHasOneWayOutAndItRestoresThePlayView) {
    TestGame game(PastTheTutorial());
    // Each round goes through the shop first, which uses a camera of its own, and repeats five
    // times so that anything left over from an earlier visit shows up.
    for (int visit = 0; visit < 5; ++visit) {
        game.Tap("shop");
        game.Wait(0.2);
        game.Tap("close");
        game.Tap("leaderboard");
        game.Tap("rank-98");
        game.Frames(2);
        EXPECT_TRUE(IsShowing(3));
        EXPECT_EQ(game.Text("spectator-rank"), "#98");
        EXPECT_EQ(game.Text("spectator-name"), Leaderboard().GetSetup(97).Name);
        // Controls of the play view must not take taps while spectating, leaving the close button
        // as the way out.
        for (const char* control : {"sell", "add-pen", "next-map", "draw-types", "shop", "settings", "leaderboard"}) {
            EXPECT_FALSE(game.CanTap(control)) << control;
        }

        game.Tap("close");
        game.Frames(2);
        EXPECT_TRUE(IsShowing(0));
        EXPECT_TRUE(game.IsShown("coins") && game.IsShown("sell") && game.CanTap("settings"));
        EXPECT_FALSE(game.IsShown("close"));
    }
}

TEST(LeaderboardTest, ACircleReplicaKeepsWithinItsTablesAndDoesNotCompoundItsCamera) {
    TestGame game(PastTheTutorial());
    // Copied before any visit, as the camera's own offset is changed by the replica.
    const Vec3 firstStepOffset = Cameras().VirtualCameras[3]->FollowOffset;
    for (int visit = 0; visit < 2; ++visit) {
        const LeaderboardMap& replica = Watch({.PenCount = 4, .ScaleCount = 4, .IncomeCount = 99, .PenLevels = "2,,1"});
        // The empty entry in "2,,1" is skipped and pens without a level get 0, which gives 2, 1,
        // 0, 0 for four pens. The 99 income points are likewise cut to what the step has.
        EXPECT_EQ(PenLevelsOf(replica), (std::vector{2, 1, 0, 0}));
        EXPECT_EQ(ShownIn<IncomePoint>(replica).size(), replica.Rig.Steps[4].IncomePoints.size());
        // The offset must be the original times the growth on both visits. Scaling the current
        // offset instead would apply the growth twice on the second one.
        const float growth = replica.Rig.ActiveStep().ScaleMultiplier / replica.Rig.Steps[0].ScaleMultiplier;
        EXPECT_LT(glm::distance(Cameras().VirtualCameras[3]->FollowOffset, firstStepOffset * growth), 1e-4f);
        game.Tap("close");
    }
}

TEST(LeaderboardTest, AnArmReplicaHasItsOwnCameraAndLeavesThePhotoCameraAlone) {
    TestGame game(PastTheTutorial());
    const float photoSize = ArtManager::Instance()->RenderCamera->OrthographicSize;
    const ArmChain& chain = Watch({.Map = Maps::Kinematics, .PenCount = 14, .ScaleCount = 2, .DrawType = 1}).Chain;
    game.Frames(2);
    EXPECT_TRUE(IsShowing(4));
    // Fourteen pens fill the first arm with ten and leave four for the second.
    EXPECT_EQ(chain.Arms[0].PenCount(), 10);
    EXPECT_EQ(chain.Arms[1].PenCount(), 4);
    EXPECT_EQ(Cameras().VirtualCameras[4]->FollowOffset, chain.KinematicCamOffset[1]);
    EXPECT_EQ(ArtManager::Instance()->RenderCamera->OrthographicSize, photoSize);
}

TEST(LeaderboardTest, AParticlePlayerShowsTheOverlayOverTheUnchangedView) {
    TestGame game(PastTheTutorial());
    // This setup has a map and no machine details. The overlay still shows the rank, but the
    // camera stays on the play view.
    Leaderboard().Setups.front() = {.Map = Maps::Rotating2D};
    Leaderboard().ButtonClicked(1, "Sparkle");
    game.Frames(2);
    EXPECT_EQ(game.Text("spectator-rank"), "#1");
    EXPECT_TRUE(IsShowing(0));

    game.Tap("close");
    // The value lies outside the known maps and must throw instead of picking some camera.
    Leaderboard().Setups.front().Map = static_cast<Maps>(7);
    EXPECT_THROW(Leaderboard().ButtonClicked(1, "Nowhere"), std::out_of_range);
}

} // namespace
} // namespace Orvanel
