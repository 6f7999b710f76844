/*
 * Checks what purchases, merges and rewards do to the first map's pens, canvas, camera and saves.
 * Changes go in through Grant or Merge(), and the results are read from the scene, from the rig's
 * active step and from the saved preferences. A save is read after at least one frame has run.
 * Merged pens fly to their slot, so tests that look at final places wait 1.1 seconds first.
 */
#include "CircleGame.h"

#include "core/CameraManager.h"
#include "machines/IncomePoint.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/PaintCanvas.h"
#include "platform/graphics/PaintSphere.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/VirtualCamera.h"

namespace Orvanel::CircleGame {
namespace {

using Angles = std::multiset<int>;

Vec3 FollowOffset() {
    return CameraManager::Instance()->VirtualCameras[0]->FollowOffset;
}

// The order matters, not just the set. Slots come in opposite pairs, and the pairs follow the
// order of half as many slots; an odd last slot comes at the end. Ten slots are 36 degrees apart
// and take the order of five, 0 2 1 3 4, each followed by the slot five further on: 0, 5, 2, 7 and
// so on. The spacing is a whole number, so seven slots use 360 / 7 = 51 and end at 306.
TEST(CircleUpgrades, PenAnglesSpreadBeforeTheyFill) {
    const std::vector<std::vector<int>> cases{{},
                                              {0},
                                              {0, 120, 240},
                                              {0, 144, 72, 216, 288},
                                              {0, 153, 51, 204, 102, 255, 306},
                                              {0, 180, 90, 270, 45, 225, 135, 315},
                                              {0, 180, 72, 252, 36, 216, 108, 288, 144, 324}};
    for (const std::vector<int>& angles : cases) {
        EXPECT_EQ(CircleRig::PenAngles(static_cast<int>(angles.size())), angles);
    }
}

TEST(CircleUpgrades, APenDrawsItsCurveAndASaleWipesIt) {
    TestGame game(QuietGame());
    // Stays bound to the first step's canvas after the scale grows, which lets the end of the test
    // tell the old canvas from the new one.
    PaintCanvas& canvas = *Circle().Rig.ActiveStep().PaintableTexture;
    const PenScript& pen = *Circle().Pens()[0];
    game.Wait(1);
    const Vec3 passed = pen.Object().Position();
    // Moves the pen on, so the paint is sampled at a place it has already left.
    game.Wait(1);
    EXPECT_NEAR(canvas.PaintAt(passed).A, 1, 0.01f);
    EXPECT_NEAR(canvas.PaintAt(passed).G, Circle().Colors[0].G, 0.01f);

    Grant(ButtonType::AddScale);
    EXPECT_TRUE(canvas.Object().IsShown());
    Grant(ButtonType::SellArt);
    // The sale also clears and hides the canvas of the earlier step, which the scale step had left
    // on show.
    EXPECT_TRUE(canvas.IsBlank());
    EXPECT_FALSE(canvas.Object().IsShown());
    EXPECT_TRUE(Circle().Rig.ActiveStep().PaintableTexture->Object().IsShown());
}

TEST(CircleUpgrades, ARestartBringsBackWhatWasBought) {
    TestGame game(QuietGame());
    const Vec3 firstOffset = FollowOffset();
    // One pen, one income point and step 0 grow to five pens, five points and step 4. The merge
    // then turns three pens of level 0 into one of level 1, leaving {1, 0, 0}.
    for (int i = 0; i < 4; ++i) {
        for (const ButtonType upgrade : {ButtonType::AddScale, ButtonType::AddPencil, ButtonType::AddIncome}) {
            Grant(upgrade);
        }
        game.Wait(0.3);
    }
    Circle().Merge();
    game.Wait(1.1);

    // The restart at the end of the body makes the second pass check the restored game against the
    // same figures. The step and points are fetched anew in each pass because the restart replaces
    // the game they belong to.
    for (const char* moment : {"as bought", "as restored"}) {
        SCOPED_TRACE(moment);
        const CircleStep& step = Circle().Rig.ActiveStep();
        EXPECT_EQ(Circle().Rig.Step(), 4);
        EXPECT_EQ(Levels(), (std::vector{1, 0, 0}));
        EXPECT_FLOAT_EQ(Circle().GetEarningPerSecond(), 8 * 5 * 0.2f);
        // The camera offset grows in proportion to the circle, so both ratios to the first step
        // must match.
        EXPECT_NEAR(FollowOffset().y / firstOffset.y, step.ScaleMultiplier / Circle().Rig.Steps[0].ScaleMultiplier,
                    1e-4f);
        EXPECT_TRUE(Circle().Pens()[0]->DrawParticle1->Object().IsShown());
        const std::vector<IncomePoint*> points = step.OuterCircle->GetAllInChildren<IncomePoint>();
        ASSERT_EQ(points.size(), 5u);
        for (const IncomePoint* point : points) {
            const Vec3 expected = PointOnCircle(step.IncomePoints.at(point->Index), step.ScaleMultiplier);
            EXPECT_LT(glm::distance(point->Object().Position(), expected), 1e-4f);
        }
        game.KillAndRestart();
    }
}

TEST(CircleUpgrades, RemoteAllowanceAndLineWeightApply) {
    TestGame game(QuietGame({}, R"("v1.3_penCountPerScale": "2,3", "v1.3_lineThickness": "0.004;0.1")"));
    Grant(ButtonType::AddPencil);
    // The first entry allows two pens at step 0. The next step adds three more, so the fifth pen
    // is the last one allowed.
    EXPECT_TRUE(Circle().IsMaxed(ButtonType::AddPencil));
    EXPECT_FLOAT_EQ(Circle().Pens()[1]->PaintSphere().Radius, 0.004f);

    Grant(ButtonType::AddScale);
    EXPECT_FALSE(Circle().IsMaxed(ButtonType::AddPencil));
    // The configured 0.004 belongs to step 0; after the scale step the same pen draws with 0.015.
    EXPECT_FLOAT_EQ(Circle().Pens()[1]->PaintSphere().Radius, 0.015f);
    for (int i = 0; i < 3; ++i) {
        Grant(ButtonType::AddPencil);
    }
    // Two, three, and one for each of the other seven steps: twelve slots.
    EXPECT_EQ(PenAngles(), (Angles{0, 180, 90, 270, 30}));
    EXPECT_TRUE(Circle().IsMaxed(ButtonType::AddPencil));
}

TEST(CircleUpgrades, GrantsBeyondTheTablesDoNoHarm) {
    TestGame game(QuietGame({{"PenCountKey", 11}}, R"("v1.3_penCountPerScale": "1")"));
    for (int i = 0; i < 3; ++i) {
        // Bought before any scale step, where two income points are the limit, so two of these
        // three grants change nothing.
        Grant(ButtonType::AddIncome);
    }
    for (int i = 0; i < 10; ++i) {
        Grant(ButtonType::AddScale);
    }
    game.Frames(1);
    EXPECT_EQ(game.SavedInt("IncomeCountKey"), 2);
    EXPECT_EQ(Circle().Object().GetAllInChildren<IncomePoint>().size(), 2u);
    EXPECT_EQ(game.SavedInt("ScaleCountKey"), 8);
    // One pen for each of the nine steps makes nine slots. Eleven saved pens leave two without a
    // slot, and those wait at the centre.
    EXPECT_EQ(PenAngles().count(-1), 2u);
}

TEST(CircleUpgrades, DamagedValuesReadAsTheNearestValidOnes) {
    const PreferenceValues damaged{{"ScaleCountKey", 99},          {"PenCountKey", 2'000'000'000},
                                   {"IncomeCountKey", 500},        {"MapPenLevelsKeys", "12,x,-1,3,/0/0"},
                                   {"ActiveDrawingTypeIdKey", 40}, {"Map0ActiveBackgroundTypeIdKey", 40}};
    TestGame game(QuietGame(damaged));
    game.Wait(0.5);
    EXPECT_TRUE(Circle().IsScaleMaxed() && Circle().IsPenMaxed() && Circle().IsIncomeMaxed());
    const std::vector<int> levels = Levels();
    // 12 drops to the top level 9, 3 is kept, and "x" and -1 become 0. The -1 must not survive, as
    // it is the level that marks the special pen.
    EXPECT_EQ(std::vector(levels.begin(), levels.begin() + 3), (std::vector{9, 3, 0}));
    EXPECT_EQ(levels.back(), 0);
    for (const auto& entry : damaged) {
        EXPECT_EQ(game.CountLogged("of " + entry.first + " is damaged"), 1) << entry.first;
    }
}

TEST(CircleMerge, TakesThreeOfTheHighestLevelBelowTheLast) {
    const std::vector<std::pair<std::vector<int>, std::string>> cases{{{5, 3, 3, 3, 1}, "5,4,1,"},
                                                                      {{0, 3, 0, 3, 0, 3, 3}, "4,3,0,0,0,"},
                                                                      {{9, 8, 8, 9, 9, 8}, "9,9,9,9,"},
                                                                      {{9, 9, 9}, "9,9,9,"},
                                                                      {{0, 0}, "0,0,"}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(after);
        TestGame game(WithPens(before, 1));
        // The special pen must neither take part in the merge nor reach the saved list or count.
        Grant(PopUpType::Gradient);
        Grant(PopUpType::Merge);
        game.Frames(1);
        EXPECT_TRUE(game.SavedString("MapPenLevelsKeys")->starts_with(after + "/"));
        EXPECT_EQ(game.SavedInt("PenCountKey"), std::ranges::count(after, ','));
    }
}

TEST(CircleMerge, EveryPenEndsOnASlotOfItsOwnWhateverInterruptsTheFlight) {
    for (const double seconds : {0.0, 0.25, 0.75}) {
        SCOPED_TRACE(seconds);
        // Six pens of level 0 and two of level 1. The first merge makes a third level 1, the
        // second joins those three into a level 2, and the third joins the remaining three zeros,
        // which ends at {2, 1}.
        TestGame game(WithPens({0, 0, 0, 1, 1, 0, 0, 0}, 1));
        Circle().Merge();
        game.Wait(seconds);
        Circle().Merge(); // Takes the pen that is still in the air.
        game.Wait(seconds);
        // Changes the active step, and with it the parent and radius of the slots, while a pen may
        // still be flying.
        Grant(ButtonType::AddScale);
        Circle().Merge();
        game.Wait(1.1);
        EXPECT_EQ(Levels(), (std::vector{2, 1}));
        EXPECT_EQ(PenAngles(), (Angles{0, 180}));

        Grant(PopUpType::ExtraMergedPen);
        Grant(ButtonType::AddPencil);
        EXPECT_EQ(Levels(), (std::vector{2, 1, 1, 0}));
        EXPECT_EQ(PenAngles(), (Angles{0, 180, 90, 270}));
    }
}

TEST(CircleMerge, TheSpecialPenComesOnceRunsThroughTheRainbowAndGoes) {
    TestGame game(QuietGame({}, R"("v1.4_specialPenDuration": 3, "v1.4_specialPenIncome": 7)"));
    Grant(PopUpType::Gradient);
    const Handle<PenScript> special = Circle().Pens().back();
    game.Wait(1);
    // One second of the three is a third of the way through the rainbow, where red has dropped to
    // 0.
    EXPECT_NEAR(special->PaintSphere().Color.R, 0, 0.01f);
    EXPECT_EQ(Circle().Pens()[0]->Renderer->Material->Color, Circle().Colors[0]);

    // A second grant neither adds another special pen nor restarts its time: it is gone after 1 +
    // 2.2 seconds, although this grant is then just 2.2 seconds old.
    Grant(PopUpType::Gradient);
    Grant(PopUpType::ExtraMergedPen);
    EXPECT_EQ(Levels(), (std::vector{0, 0, -1}));
    // Two pens of level 0 give 1 each, and the special pen gives the configured 7.
    EXPECT_EQ(Circle().GetTotalPenLevelIncome(), 9);
    game.Wait(2.2);
    // The handle turns false once its pen is destroyed, so it can be tested after the pen has
    // gone.
    EXPECT_FALSE(special);
    EXPECT_EQ(game.Text("earnings"), "0.40/秒");
    EXPECT_EQ(game.SavedString("MapPenLevelsKeys"), "0,0,/0/0/");
}

} // namespace
} // namespace Orvanel::CircleGame
