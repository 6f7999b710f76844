/*
 * Runs the arm machine of the second map in the full game and checks pens, arms, earnings,
 * canvases and saves together. Start builds a game from saved counts and levels; the tests then
 * raise hub events for purchases and rewards, let game time pass and inspect the arms, the
 * canvases and the registry. Pens sit in ten slots on each of up to five arms, so room for a pen
 * is a constant concern. A pen without a stored level has level 0 and earns 1; level 1 earns 6,
 * level 2 earns 9 and level 4 earns 15.
 */
#include "machines/arms/KinematicsManager.h"

#include "core/CameraManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "machines/PenScript.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/PaintCanvas.h"
#include "platform/graphics/PaintSphere.h"
#include "platform/graphics/VirtualCamera.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Orvanel {
namespace {

using Ints = std::vector<int>;

/// The shipped game, on the arm map.
class KinematicsManagerTest : public testing::Test {
protected:
    // Levels go into the second map's part of the text. A running game is destroyed before the
    // next is built, since the managers are reached through global instances; so one test may call
    // Start twice.
    void Start(int arms, int pens, const std::string& levels = "0,", PreferenceValues saved = {}) {
        saved.insert({{"ActiveMapIndexKey", 1},
                      {"LastOpenedMapIndexKey", 1},
                      {"TutorialFinishedKey", 1},
                      {"ArmCountKey", arms},
                      {"KinematicsMapPenCountKey", pens},
                      {"MapPenLevelsKeys", "0,/" + levels + "/0/"}});
        m_Game.reset();
        m_Game.emplace(TestGameOptions{.Saved = std::move(saved)});
        m_Game->Video("unavailable");
        m_Game->Frames(2);
    }

    // Valid only after Start, as the optional is empty until then.
    TestGame& Game() { return *m_Game; }
    static KinematicsManager& Arms() { return *GameManager::Instance()->KinematicsManager; }
    static void Buy(ButtonType type) { EventManager::Hub().IncrementalButtonsEvent.Raise(Maps::Kinematics, type); }
    static void Grant(PopUpType type) { EventManager::Hub().PopUpRewardedEvent.Raise(type); }
    static float FirstArmYaw() { return ToEuler(Arms().Chain.Arms[0].Arm->LocalRotation()).y; }

    /// Where the pens of an arm stand, in the order in which they were put on; -1 for one that is in no slot.
    static Ints Slots(int arm) {
        Ints slots;
        for (const PenScript* pen : Arms().Chain.Arms[arm].PenScripts()) {
            // Rounding x only proposes a slot; the distance to that slot's exact place decides, so
            // a pen on its way does not count as seated.
            const Vec3 position = pen->Object().LocalPosition();
            const int slot = RoundHalfEven(position.x);
            slots.push_back(glm::distance(position, ArmSetup::SlotPosition(slot)) < 1e-4f ? slot : -1);
        }
        return slots;
    }

    static Ints CanvasesThat(bool (*condition)(const PaintCanvas&)) {
        Ints indexes;
        for (int index = 0; index < Count(Arms().PaintableTextures); ++index) {
            if (condition(*Arms().PaintableTextures[index])) {
                indexes.push_back(index);
            }
        }
        return indexes;
    }
    static bool AreShown(const PaintCanvas& canvas) { return canvas.Object().IsShown(); }
    static bool ArePainted(const PaintCanvas& canvas) { return !canvas.IsBlank(); }

    // Counts the pens that can draw: one without a slot keeps its brush hidden.
    static int ShownBrushes() {
        return std::ranges::count_if(Arms().Object().GetAllInChildren<PaintSphere>(),
                                     [](const PaintSphere* brush) { return brush->Object().IsShown(); });
    }

private:
    std::optional<TestGame> m_Game;
};

TEST_F(KinematicsManagerTest, TheFirstArmFillsFromItsTipAndTheNextFromItsPivot) {
    Start(1, 1);
    while (!Arms().IsPenMaxed()) {
        Buy(ButtonType::AddPencil);
    }
    EXPECT_EQ(Slots(0), (Ints{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));

    // Scale is no upgrade of this map and makes no room; only an arm does.
    Buy(ButtonType::AddScale);
    EXPECT_TRUE(Arms().IsPenMaxed());
    Buy(ButtonType::AddArm);
    EXPECT_FALSE(Arms().IsPenMaxed());
    Buy(ButtonType::AddPencil);
    Buy(ButtonType::AddPencil);
    EXPECT_EQ(Slots(1), (Ints{0, 1}));

    Game().Frames(1);
    Game().KillAndRestart();
    Game().Frames(2);
    EXPECT_EQ(Slots(0).size(), 10u);
    EXPECT_EQ(Slots(1), (Ints{0, 1}));
}

TEST_F(KinematicsManagerTest, EveryPenEarnsFromTheMomentItIsThere) {
    Start(1, 5, "2,0,1,", {{"KinematicsMapIncomeCountKey", 2}});
    // Three of the five pens have a stored level; the other two count as 0. The purchase does not
    // lengthen the stored list, so the new pen reads as 0 after the restart too.
    EXPECT_EQ(Arms().GetTotalIncome(), 9 + 1 + 6 + 1 + 1);
    Buy(ButtonType::AddPencil);
    EXPECT_FLOAT_EQ(Arms().GetEarningPerSecond(true), 0.2f * 19 * 2);
    EXPECT_EQ(Registry::GetPenLevels(Maps::Kinematics), "2,0,1,");

    Game().Restart();
    Game().Frames(2);
    EXPECT_EQ(Arms().GetTotalIncome(), 19);
}

TEST_F(KinematicsManagerTest, IncomeTicksTakeTurnsOverAllPointsAndComeFasterWhileHeld) {
    Start(1, 3, "1,");
    Ints points, shown, earned;
    EventManager::Hub().IncomeEvent.Subscribe([&](int point, int amount) {
        points.push_back(point);
        shown.push_back(amount);
    });
    EventManager::Hub().SellButtonIncreaseEvent.Subscribe([&](int amount) { earned.push_back(amount); });

    Game().Wait(5.1);
    // The boost triples both amounts, 4 to 12 and 9 to 27, and holding brings three ticks within
    // 3.2 seconds where the first took about five.
    Grant(PopUpType::Income);
    Game().Hold(3.2);
    EXPECT_EQ(points, (Ints{0, 1, 2, 0}));
    EXPECT_EQ(shown, (Ints{4, 12, 12, 12}));
    EXPECT_EQ(earned, (Ints{9, 27, 27, 27}));
}

TEST_F(KinematicsManagerTest, HoldingAndTheSpeedBoostEachDoubleTheMotion) {
    Start(1, 1);
    const auto degreesInASecond = [&] {
        const float before = FirstArmYaw();
        Game().Wait(1);
        // The yaw wraps at a full turn: from 350 to 20 the difference is -330, and adding 360
        // makes it 30.
        return std::fmod(FirstArmYaw() - before + FullTurn, FullTurn);
    };
    EXPECT_NEAR(degreesInASecond(), 30, 0.5);

    Game().Press();
    Game().Wait(2.1);
    EXPECT_NEAR(degreesInASecond(), 60, 1);
    Grant(PopUpType::Speed);
    EXPECT_NEAR(degreesInASecond(), 120, 2);
    // Holding multiplies the earnings by 5 and the boost by 2. The sell limit follows the boost
    // alone.
    EXPECT_NEAR(Arms().GetEarningPerSecond(), 0.2 * 5 * 2, 0.01);
    EXPECT_NEAR(Arms().GetSellLimit(), 0.2 * 2, 0.01);

    Game().Release();
    Game().Wait(1.6);
    EXPECT_NEAR(degreesInASecond(), 60, 1);
    EXPECT_FLOAT_EQ(Arms().GetEarningPerSecond(), 0.2f * 2);
}

TEST_F(KinematicsManagerTest, ANewArmKeepsTheOldDrawingUntilTheSale) {
    Start(2, 11, "0,", {{"KinematicsMapIncomeCountKey", 6}});
    EXPECT_TRUE(Arms().IsIncomeMaxed());
    Game().Wait(0.5);
    Buy(ButtonType::AddArm);
    Game().Wait(1.1);
    // In this mode the machine draws on the canvas numbered one below its arm count. The canvas of
    // two arms stays in view beside the new one until a sale hides and clears it.
    EXPECT_EQ(CanvasesThat(AreShown), (Ints{1, 2}));
    EXPECT_EQ(CanvasesThat(ArePainted), (Ints{1, 2}));
    EXPECT_EQ(CameraManager::Instance()->VirtualCameras[1]->FollowOffset, 3.0f * Arms().Chain.Rotate360CameraOffset);

    // The limit on income grows with the arms. The points are grouped by arm count as well, so the
    // seventh shows in group 2 and group 1 is hidden.
    EXPECT_FALSE(Arms().IsIncomeMaxed());
    Buy(ButtonType::AddIncome);
    const SceneObject& holders = *Arms().Chain.IncomeParent;
    EXPECT_FALSE(holders.Child(1).IsShown());
    EXPECT_TRUE(holders.Child(2).Child(6).IsShown());
    EXPECT_FALSE(holders.Child(2).Child(7).IsShown());

    Buy(ButtonType::SellArt);
    EXPECT_EQ(CanvasesThat(AreShown), (Ints{2}));
    EXPECT_EQ(CanvasesThat(ArePainted), Ints{});
}

TEST_F(KinematicsManagerTest, AMergeLiftsOnePenStoresTheLevelsAndSetsTheExtraPensLevel) {
    Start(1, 5, "0,0,1,0,0,");
    Grant(PopUpType::Merge);
    EXPECT_EQ(Registry::KinematicsMapPenCount(), 3);
    EXPECT_EQ(Registry::GetPenLevels(Maps::Kinematics), "1,1,0,");
    EXPECT_FALSE(Arms().IsMergeable());
    Game().Wait(1.1);
    EXPECT_EQ(ShownBrushes(), 3);

    // The extra pen takes the level of the last merge, 1, and so completes a set of three.
    Grant(PopUpType::ExtraMergedPen);
    EXPECT_TRUE(Arms().IsMergeable());
    Game().Restart();
    Game().Frames(2);
    EXPECT_EQ(Arms().GetTotalIncome(), 3 * 6 + 1);
}

TEST_F(KinematicsManagerTest, MergesInMidFlightLeaveEverySlotUsable) {
    Start(1, 10);
    // The fourth merge takes the three pens that the first three made, the last of them still in the air.
    for (int merge = 0; merge < 4; ++merge) {
        Arms().Merge();
        Game().Wait(0.3);
    }
    // Each merge removes two pens: 10, 8, 6, 4, then 2, one of level 2 and one that was never
    // merged.
    EXPECT_EQ(Registry::GetPenLevels(Maps::Kinematics), "2,0,");
    while (!Arms().IsPenMaxed()) {
        Buy(ButtonType::AddPencil);
    }
    Game().Wait(1);
    Ints slots = Slots(0);
    // Sorted, because slots freed by merges are refilled out of order. A pen out of place would
    // show as -1.
    std::ranges::sort(slots);
    EXPECT_EQ(slots, (Ints{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(KinematicsManagerTest, ThereIsOneSpecialPenAtATimeAndItLeavesItsSlotFree) {
    Start(1, 9);
    Grant(PopUpType::Gradient);
    EXPECT_TRUE(Arms().IsPenMaxed());
    Game().Wait(10);
    // The second grant neither adds a pen nor extends the time: the first one's 20 seconds still
    // run out during the next wait. The special pen earns 5.
    Grant(PopUpType::Gradient);
    EXPECT_EQ(Arms().GetTotalIncome(), 9 + 5);
    EXPECT_EQ(ShownBrushes(), 10);

    Game().Wait(10.5);
    EXPECT_EQ(Arms().GetTotalIncome(), 9);
    EXPECT_EQ(ShownBrushes(), 9);
    EXPECT_EQ(Arms().Chain.Arms[0].EmptyPositionList(), Ints{0});
    EXPECT_FALSE(Arms().IsPenMaxed());
    EXPECT_EQ(Registry::KinematicsMapPenCount(), 9);
}

TEST_F(KinematicsManagerTest, APenWithoutRoomDoesNotPaintAndIsCountedOnlyIfItIsMade) {
    Start(1, 10);
    // The extra pen is saved although it has no slot yet, since another arm can still give it one.
    // With all 50 slots taken, a purchase makes no pen and the count stays.
    Grant(PopUpType::ExtraMergedPen);
    Grant(PopUpType::Gradient);
    EXPECT_EQ(Registry::KinematicsMapPenCount(), 11);
    EXPECT_EQ(ShownBrushes(), 10);

    Start(5, 50);
    Buy(ButtonType::AddPencil);
    Buy(ButtonType::AddArm);
    Grant(PopUpType::Gradient);
    EXPECT_EQ(Registry::KinematicsMapPenCount(), 50);
    EXPECT_EQ(Registry::ArmCount(), 5);
    EXPECT_EQ(ShownBrushes(), 50);
    // The special pen earns its 5 even without a slot to paint from.
    EXPECT_EQ(Arms().GetTotalIncome(), 50 + 5);
}

TEST_F(KinematicsManagerTest, StoredPensBeyondTheBoughtArmsWaitOnTheNext) {
    // One arm carries 10 of the 25 pens; after the second arm 5 still wait.
    Start(1, 25);
    EXPECT_EQ(Arms().GetTotalIncome(), 10);
    Buy(ButtonType::AddArm);
    EXPECT_EQ(Arms().GetTotalIncome(), 20);
    EXPECT_TRUE(Arms().IsPenMaxed());
}

TEST_F(KinematicsManagerTest, APenGrantedWithoutRoomKeepsItsLevelAndTakesTheFirstSlotThatComesFree) {
    // Each case fills the last slot in its own way, and later makes room.
    struct Case {
        const char* Name;
        std::function<void()> Fill;
        std::function<void()> MakeRoom;
        int IncomeWithRoom;
    };
    const auto buyPen = [] { Buy(ButtonType::AddPencil); };
    // Each sum is the merged pen, the ordinary pens and the granted pen. The merge case turns
    // three of nine ordinary pens into one of level 1, hence 6 + 6.
    const std::vector<Case> cases{
        {"a new arm", buyPen, [] { Buy(ButtonType::AddArm); }, 15 + 9 + 15},
        {"a merge", buyPen, [] { Arms().Merge(); }, 15 + 6 + 6 + 15},
        {"the special pen's end", [] { Grant(PopUpType::Gradient); }, [this] { Game().Wait(20.5); }, 15 + 8 + 15},
    };
    const auto restart = [this] {
        Game().Frames(1);
        Game().KillAndRestart();
        Game().Frames(2);
    };
    for (const Case& each : cases) {
        for (const bool restartsWhileWaiting : {false, true}) {
            SCOPED_TRACE(testing::Message() << each.Name << ", restart " << restartsWhileWaiting);
            Start(1, 10, "3,3,3,");
            // Leaves one pen of level 4 and seven of level 0. The purchase makes nine pens and the
            // fill takes the tenth slot, so the extra pen, also of level 4, has to wait.
            Arms().Merge();
            buyPen();
            each.Fill();
            Grant(PopUpType::ExtraMergedPen);
            if (restartsWhileWaiting) {
                restart();
            }
            each.MakeRoom();
            Game().Wait(1.1);
            EXPECT_EQ(Arms().GetTotalIncome(), each.IncomeWithRoom);
            EXPECT_EQ(ShownBrushes(), Registry::KinematicsMapPenCount());
            restart();
            EXPECT_EQ(Arms().GetTotalIncome(), each.IncomeWithRoom);
        }
    }
}

TEST_F(KinematicsManagerTest, PassingQuicklyThroughTheMapLeavesTheNextMapsEarningsAlone) {
    Start(1, 7);
    Game().Tap("previous-map");
    Game().Wait(0.6);
    // The first map has one pen; this map's seven would show 1.40.
    EXPECT_EQ(Game().Text("earnings"), "0.20/秒");
}

TEST_F(KinematicsManagerTest, LeavingTheMapEndsItsRewardsAndOffersThemAgain) {
    Start(1, 1);
    for (const PopUpType type : {PopUpType::Income, PopUpType::Speed, PopUpType::Gradient}) {
        Grant(type);
    }
    Game().Tap("previous-map");
    // Income, speed and the special pen set flags 0, 1 and 3.
    EXPECT_EQ(Registry::GetOnScreenRewarded(Maps::Kinematics), (Registry::OfferFlags{1, 1, 0, 1, 0, 0}));
    EXPECT_FLOAT_EQ(Arms().GetEarningPerSecond(), 0.2f);
    EXPECT_EQ(Slots(0), Ints{9});
}

TEST_F(KinematicsManagerTest, AChangeOfModeClearsTheDrawingAndPaintsNothingOnTheWay) {
    Start(3, 21, "0,", {{"Map1ActiveDrawingTypeIdKey", 1}});
    Game().Wait(3);
    // Three arms draw on canvas 7 in this mode and on canvas 2 in the other.
    EXPECT_EQ(CanvasesThat(ArePainted), Ints{7});
    EXPECT_EQ(CameraManager::Instance()->VirtualCameras[1]->FollowOffset, Arms().Chain.KinematicCamOffset[2]);

    Arms().ChangeRotateMode(RotateMode::Rotate360);
    // Bought in the middle of the change, when a new pen must not leave a mark either.
    Buy(ButtonType::AddPencil);
    Game().Wait(0.5);
    EXPECT_EQ(CanvasesThat(ArePainted), Ints{});

    Game().Wait(0.5);
    EXPECT_EQ(CanvasesThat(ArePainted), Ints{2});
    const Vec3 tip = Arms().Chain.Arms[2].Parent->Position();
    EXPECT_NEAR(glm::length(Vec2(tip.x, tip.z)), 30, 1e-3);
}

TEST_F(KinematicsManagerTest, MenuChoicesApplyAtOnceAndSurviveARestart) {
    Start(1, 1, "0,",
          {{"Map1DrawingTypeLockedKey", "1,1,0,0,0,0,0,0"}, {"Map1BackGroundTypeLockedKey", "1,1,1,0,0,0,0,0"}});
    for (const auto& [menu, item] : {std::pair("draw-types", "draw-type-1"), {"backgrounds", "background-2"}}) {
        Game().Tap(menu);
        Game().Wait(0.5);
        Game().Tap(item);
    }
    // The second run sees the choices as they come back from the save.
    for (int run = 0; run < 2; ++run) {
        Game().Frames(2);
        EXPECT_EQ(Arms().Chain.Mode(), RotateMode::Kinematics);
        EXPECT_EQ(Arms().GroundMaterial->Color, Arms().GetBackGroundColor(2));
        Game().Restart();
    }
}

// A swing that does not close on itself ends up filling its canvas.
TEST_F(KinematicsManagerTest, TheShippedSwingRetracesOneFigureWithSixEqualPetals) {
    Start(1, 1);
    const std::vector<ArmSetup>& arms = Arms().Chain.Arms;
    // At each phase the other arms must swing six times the first one's angle, in either
    // direction. The phase is a double because a float near 3.0e6 moves only in steps of 0.25.
    for (const double phase : {0.0, 7.3, 41.9, 3.0e6}) {
        const float sweep = ArmChain::SwingAngle(arms[0], 0, phase);
        for (int index = 1; index < Count(arms); ++index) {
            EXPECT_NEAR(std::abs(ArmChain::SwingAngle(arms[index], index, phase) / sweep), 6, 0.01) << phase;
        }
    }
}

TEST_F(KinematicsManagerTest, ADamagedSaveReadsAsTheNearestMachine) {
    Start(99, 2'000'000'000, "12,x,-4,",
          {{"KinematicsMapIncomeCountKey", 500},
           {"Map1ActiveDrawingTypeIdKey", 9},
           {"Map1ActiveBackgroundTypeIdKey", 77}});
    Game().Wait(1);
    EXPECT_TRUE(Arms().IsArmMaxed() && Arms().IsPenMaxed() && Arms().IsIncomeMaxed());
    // The counts fall to their limits, 5 arms and 50 pens. The first pen earns 30; the unreadable
    // and the negative level count as 0, which with the unlisted pens makes 49 earning 1.
    EXPECT_EQ(Arms().GetTotalIncome(), 30 + 49);
    EXPECT_EQ(Arms().Chain.Mode(), RotateMode::Rotate360);
    for (const char* key : {"ArmCountKey", "KinematicsMapPenCountKey", "KinematicsMapIncomeCountKey"}) {
        EXPECT_EQ(Game().CountLogged(key), 1) << key;
    }

    Arms().Merge();
    EXPECT_EQ(Registry::KinematicsMapPenCount(), 48);
}

} // namespace
} // namespace Orvanel
