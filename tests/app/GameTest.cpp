/*
 * Starts whole games and checks them from outside: when preferences reach the saved game, what
 * losing the focus does to a held pointer, and how the debug console treats clicks and typed
 * numbers. The first test compares the value in memory with the saved one across frames, pauses
 * and restarts. The other two hand window events straight to a player's game, run frames so that
 * they take effect, and then look at the input state.
 */
#include "platform/scene/Input.h"
#include "playtest/Player.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace Orvanel {
namespace {

using Kind = WindowEvent::Kind;

TEST(Game, SavesAtTheEndOfAFlushedFrameOnPausingAndOnQuitting) {
    TestGame game({.RemoteConfig = "{}"});
    game.Preferences().SetInt("key", 1);
    // Flushing alone writes nothing yet; the value is saved once the next frame has run.
    game.Preferences().Flush();
    EXPECT_EQ(game.SavedInt("key"), std::nullopt);
    game.Frames(1);
    EXPECT_EQ(game.SavedInt("key"), 1);

    // Set without a flush, so the killed game loses the 2 and comes back with the 1 saved above.
    game.Preferences().SetInt("key", 2);
    game.KillAndRestart();
    EXPECT_EQ(game.Preferences().FindInt("key"), 1);

    game.Preferences().SetInt("key", 3);
    game.PauseAndResume();
    EXPECT_EQ(game.SavedInt("key"), 3);

    game.Preferences().SetInt("key", 4);
    game.Restart();
    EXPECT_EQ(game.Preferences().FindInt("key"), 4);
}

TEST(Game, LosingTheFocusReleasesThePointer) {
    const TempFolder folder;
    Player player({.DataDir = folder.Path()}, 1);
    player.PressAt({270, 480});
    player.Game().Handle({Kind::FocusLost});
    player.RunFrames(1);
    EXPECT_TRUE(Input::PointerReleased());
}

TEST(Game, TheDebugConsoleTakesItsOwnClicksAndEditsANumberWithinItsRange) {
    const TempFolder folder;
    int number = 1;
    Player player({.DataDir = folder.Path(), .Debug = true}, 1, [&](Services& services) {
        services.DebugOptions->Add({.Category = "First",
                                    .Name = "Number",
                                    .Read = [&] { return number; },
                                    .Write = [&](int value) { number = value; },
                                    .Range = {{1, 75}}});
        // Narrows the range given above, so the 99 typed below has to end as 50; with the first
        // range it would be 75.
        services.DebugOptions->SetRange("Number", 1, 50);
    });
    // All within one frame, as from a quick finger.
    const auto send = [&](std::initializer_list<WindowEvent> events) {
        for (const WindowEvent& event : events) {
            player.Game().Handle(event);
        }
        for (int frame = 0; frame < 30; ++frame) {
            player.RunFrames(1);
            EXPECT_FALSE(Input::PointerHeld());
        }
    };
    const Vec2 unfoldArrow(120, 755);
    const Vec2 firstField(150, 702);

    // Runs thirty frames without an event, before the first click.
    send({});
    send({{Kind::PointerPressed, unfoldArrow}, {Kind::PointerReleased, unfoldArrow}});
    send({{Kind::PointerPressed, firstField},
          {Kind::PointerReleased, firstField},
          {.What = Kind::TextTyped, .Text = "99"},
          {.What = Kind::KeyPressed, .Text = "Return"},
          {.What = Kind::KeyReleased, .Text = "Return"}});
    EXPECT_EQ(number, 50);
}

} // namespace
} // namespace Orvanel
