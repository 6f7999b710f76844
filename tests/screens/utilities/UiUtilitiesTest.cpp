/*
 * Feeds pointer movements to a SwipeController frame by frame, and runs a scene with a shield and
 * a floating text. The swipe part needs a fixed screen density, because distances are measured in
 * inches instead of pixels.
 */
#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"
#include "screens/utilities/SwipeController.h"
#include "screens/utilities/TextAnimation3D.h"
#include "support/EngineFixture.h"
#include "support/FirstInScene.h"
#include "support/TestGame.h"

namespace Orvanel {
namespace {

using Swiping = EngineFixture;

TEST_F(Swiping, SlowMovementsAddUpUntilTheyCount) {
    // At 250 dots per inch a pixel is 0.004 inches, so three pixels make 0.012.
    Screen::Current().DotsPerInch = 250;
    auto& swipe = SceneObject::Create("swipe").Add<SwipeController>();
    for (const auto mode : {SwipeControllerUpdateMode::PerFrame, SwipeControllerUpdateMode::EndOfFrame}) {
        swipe.UpdateMode = mode;
        InputQueue::PressPointer({100, 100});
        Frames(1);
        EXPECT_TRUE(swipe.IsDown && !swipe.IsHold);

        for (int pixels = 1; pixels <= 6; ++pixels) {
            InputQueue::MovePointer({100, 100 + pixels});
            Frames(1);
            EXPECT_TRUE(swipe.IsHold);
            // One or two pixels are too little and are carried over. The third makes the sum
            // count, after which it starts again, hence 3 and 6.
            EXPECT_EQ(swipe.HasMagnitude(), pixels % 3 == 0) << pixels;
        }
        // An upward move on the screen becomes a move along z in the world.
        EXPECT_LT(glm::distance(swipe.WorldVector, Vec3(0, 0, 0.012f)), 1e-6f);

        InputQueue::ReleasePointer({100, 106});
        Frames(1);
        EXPECT_TRUE(swipe.IsUp && !swipe.HasMagnitude());
        Frames(1);
        // The same component serves both update modes, so each pass has to end at rest.
        EXPECT_TRUE(swipe.IsSleeping());
    }
}

TEST(UiUtilities, AColliderStopsThePointerAndAFloatingTextRisesAndGoes) {
    TestGame game({.Scene = "UiUtilities"});
    EXPECT_TRUE(game.CanTap("clear"));
    game.Tap("toggle-shield");
    EXPECT_FALSE(game.CanTap("clear"));

    // A handle, because the text destroys itself; the handle then tests false.
    const Handle<SceneObject> text = FirstInScene<TextAnimation3D>().Object();
    game.Wait(0.9);
    EXPECT_NEAR(text->Position().y, 3, 0.02f);
    game.Wait(0.15);
    EXPECT_FALSE(text);
}

} // namespace
} // namespace Orvanel
