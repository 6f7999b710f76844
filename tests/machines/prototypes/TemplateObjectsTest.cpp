/*
 * Lets the parts of an obstacle scene run and compares their reach with their own public limits,
 * then checks a plant tile. The tile's colour, its clickability and its size are tested in one
 * sequence, in which later checks build on the state left by earlier ones.
 */
#include "core/GameManager.h"
#include "machines/prototypes/templates/Obstacles.h"
#include "machines/prototypes/templates/PlantTypeUI.h"
#include "platform/ui/Image.h"
#include "support/FirstInScene.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace Orvanel {
namespace {

TEST(Obstacles, MoveThereAndBackWithoutEnd) {
    TestGame game({.Scene = "Obstacles"});
    const auto& axe = FirstInScene<AxeObstacle>();
    const auto& mover = FirstInScene<ObstacleMover>();
    const auto& saw = FirstInScene<ObstacleRotator>();
    const auto tiltOf = [](const Component& part) {
        return std::remainder(ToEuler(part.Object().Rotation()).z, FullTurn);
    };
    game.Wait(5);

    // Gathers the axe's tilt in x and the mover's position in y. It starts as the single point
    // zero, so the limits have to be reached in the frames below.
    Box2 reached{Vec2(0), Vec2(0)};
    for (int frame = 0; frame < 140; ++frame) {
        const float sawBefore = tiltOf(saw);
        game.Frames(1);
        // The outer remainder removes the jump at half a turn: from 179 to -179 degrees is -358,
        // which folds to 2.
        ASSERT_NEAR(std::remainder(tiltOf(saw) - sawBefore, FullTurn), saw.RotationAmount / 60, 0.01f);
        const Vec2 now{tiltOf(axe), mover.Object().LocalPosition().x};
        reached = {glm::min(reached.Min, now), glm::max(reached.Max, now)};
    }
    EXPECT_LT(glm::distance(reached.Min, Vec2(-axe.MaxAngle, mover.MinX)), 0.05f);
    EXPECT_LT(glm::distance(reached.Max, Vec2(axe.MaxAngle, mover.MaxX)), 0.05f);
}

TEST(PlantTile, GreysOutAndBackFollowsTheCoinsAndStandsOutWhenSelected) {
    TestGame game({.Scene = "Obstacles"});
    auto& tile = FirstInScene<PlantTypeUI>();
    const Image& background = *tile.Object().Get<Image>();
    const Color color = background.Color();

    tile.SetIsActive(false);
    // Greying out a second time must not take the grey for the tile's own colour, which has to
    // return below.
    tile.SetIsActive(false);
    EXPECT_EQ(background.Color(), Color::Hex(0x969696));
    EXPECT_TRUE(game.IsInteractable("tile-0"));
    GameManager::Instance()->UpdateCoinsDiff(1, false);
    // The grey look alone left the tile clickable; the change of the coins is what turns it off.
    EXPECT_FALSE(game.IsInteractable("tile-0"));
    tile.SetIsActive(true);
    EXPECT_EQ(background.Color(), color);

    tile.Select();
    game.Wait(1.5);
    tile.Select();
    game.Wait(1.9);
    // This is 3.4 seconds after the first selection but 1.9 after the second, and 0.7 seconds
    // later the size is back. The second selection therefore starts the time anew.
    EXPECT_EQ(tile.Object().LocalScale(), Vec3(1.2f));
    game.Wait(0.7);
    EXPECT_EQ(tile.Object().LocalScale(), Vec3(1));
}

} // namespace
} // namespace Orvanel
