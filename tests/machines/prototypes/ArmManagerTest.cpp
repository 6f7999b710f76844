/*
 * Runs an arm machine in a loaded scene: pens are dealt to three arms, the arms swing or turn, and
 * the paint they leave is sold. The fixture starts the game and then finds the machine in its
 * scene, and the tests drive it by keys or direct calls. The last test builds a chain of bare
 * links instead and checks how their angles add up.
 */
#include "machines/prototypes/ArmManager.h"

#include "machines/prototypes/Arm.h"
#include "platform/graphics/PaintCanvas.h"
#include "support/FirstInScene.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace Orvanel {
namespace {

class FreeArm : public testing::Test {
protected:
    std::vector<int> PenCounts() const {
        return {m_Machine.Arms[0].PenCount(), m_Machine.Arms[1].PenCount(), m_Machine.Arms[2].PenCount()};
    }

    TestGame m_Game{{.Scene = "FreeArm"}};
    // Declared after m_Game, because the lookup needs the scene that the game loads.
    ArmManager& m_Machine = FirstInScene<ArmManager>();
};

TEST_F(FreeArm, KeysAddTheArmsAndDealPensRoundEvenWithoutAPalette) {
    m_Machine.Colors.clear();
    for (int pen = 0; pen < 4; ++pen) {
        m_Game.Key("P");
    }
    EXPECT_EQ(PenCounts(), (std::vector{2, 1, 1}));
    EXPECT_EQ(m_Machine.Arms[0].Pens[1]->LocalPosition(), Vec3(1, -0.5f, 0.12f));
    EXPECT_TRUE(m_Machine.Arms[1].Arm->IsShown());
    // The third arm has already been dealt a pen although it is still hidden.
    EXPECT_FALSE(m_Machine.Arms[2].Arm->IsShown());

    m_Game.Key("O");
    m_Game.Frames(1);
    EXPECT_TRUE(m_Machine.Arms[2].Arm->IsShown());
}

TEST_F(FreeArm, LineOrderFillsOneShownArmAfterTheOther) {
    m_Machine.InsertionStyle = ArmManager::PenInsertionStyle::LineOrder;
    for (const ArmManager::ArmSetup& arm : m_Machine.Arms) {
        arm.Cube->SetLocalScale({0.5f, 1, 1});
    }
    const auto addPens = [this](int count) {
        for (int pen = 0; pen < count; ++pen) {
            m_Machine.AddPen();
        }
    };
    addPens(12);
    // Two shown arms take five pens each, so the last two of the 12 find no place.
    EXPECT_EQ(PenCounts(), (std::vector{5, 5, 0}));

    m_Machine.AddArm();
    addPens(20);
    EXPECT_EQ(PenCounts(), (std::vector{5, 5, 5}));
}

TEST_F(FreeArm, SwingsTurnsAndGrows) {
    const auto yawOf = [this](int arm) {
        // Folds the angle, still in degrees, into half a turn either side of zero.
        return Radians(std::remainder(ToEuler(m_Machine.Arms[arm].Arm->LocalRotation()).y, FullTurn));
    };
    for (ArmManager::ArmSetup& arm : m_Machine.Arms) {
        arm.AngleInRadMultiplier = 2;
        arm.RadianOffset = 0.5f;
        arm.AngleMultiplier = 1.5f;
    }
    m_Machine.Reset();
    m_Game.Wait(1);
    // After one second the phase is 2 * 1 + 0.5 = 2.5, so the first arm stands at 1.5 * sin(2.5),
    // about 0.90 radians.
    EXPECT_NEAR(yawOf(0), 1.5f * std::sin(2.5f), 1e-3f);
    EXPECT_NEAR(yawOf(1), 1.5f * std::cos(2.5f), 1e-3f);
    EXPECT_NEAR(yawOf(2), yawOf(0), 1e-3f);

    m_Game.Tap("mode");
    m_Game.Wait(1);
    EXPECT_NEAR(yawOf(0), Radians(30.5f), 0.01f);
    EXPECT_EQ(yawOf(1), 0);

    m_Machine.Scale();
    EXPECT_EQ(m_Machine.Arms[0].Cube->LocalPosition().x, 2);
    EXPECT_EQ(m_Machine.Arms[0].Parent->LocalPosition().x, 4);
}

TEST_F(FreeArm, ASalePaysTheWholeCoinsAndWipesTheCanvas) {
    m_Game.Wait(5.5);
    ASSERT_FALSE(m_Machine.PaintableTexture->IsBlank());
    m_Game.ClearEvents();
    m_Machine.SellButton();
    EXPECT_TRUE(m_Machine.PaintableTexture->IsBlank());
    m_Game.Frames(12);
    EXPECT_EQ(m_Game.SavedInt("CoinCountKey"), 2);
    EXPECT_EQ(m_Game.Text("value"), "0.10");
    EXPECT_FALSE(m_Game.Events("publisher").empty());
}

TEST_F(FreeArm, ALinkAddsTheAnglesOfItsAncestors) {
    Arm* link = nullptr;
    for (int depth = 0; depth < 3; ++depth) {
        Arm* parent = link;
        link = &SceneObject::Create("link").Add<Arm>();
        link->Create(1, 2, 4, Pi / 6, parent);
    }
    // Three angles of 30 degrees make 90, so x = 1 + 4 * cos 90 = 1 and z = 2 + 4 * sin 90 = 6.
    // The link's own angle alone would give z = 4.
    EXPECT_NEAR(link->GetEndX(), 1, 1e-5f);
    EXPECT_NEAR(link->GetEndZ(), 6, 1e-5f);
}

} // namespace
} // namespace Orvanel
