/*
 * Pushes mouse events into SDL's queue and checks what TakeWindowEvents makes of them in a window
 * wider than the game's picture.
 */
#include "platform/backend/sdl/WindowEvents.h"

#include "platform/backend/sdl/Window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace Orvanel {
namespace {

TEST(WindowEvents, OnlyTheLeftButtonPressesAndAWideWindowCountsFromTheGamesCorner) {
    const Window window({.Width = 1000, .Height = 400, .Offscreen = true});
    const Viewport game = window.GameViewport();
    ASSERT_GT(game.X, 0);
    // Drops what opening the window queued, so that the count below covers the pushed clicks
    // alone.
    TakeWindowEvents(window, true);

    for (const Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
        SDL_Event event;
        // The leftmost column and bottom row of the picture, whose middle is (0.5, 0.5) with y
        // counted upwards.
        event.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = game.X, .y = 399};
        SDL_PushEvent(&event);
    }
    const std::vector<WindowEvent> events = TakeWindowEvents(window, true);

    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].What, WindowEvent::Kind::PointerPressed);
    EXPECT_EQ(events[0].Value, Vec2(0.5f, 0.5f));
}

} // namespace
} // namespace Orvanel
