/*
 * Translates SDL's event queue into the game's own WindowEvents. TakeWindowEvents drains the queue
 * and passes events through Translate, which drops those the game has no kind for and moves
 * pointer positions into the game's viewport. AwaitWindowEvent only sleeps and leaves what arrives
 * for the next TakeWindowEvents.
 */
#include "platform/backend/sdl/WindowEvents.h"

#include "platform/backend/sdl/Window.h"

#include <SDL.h>

#include <optional>

namespace Orvanel {
namespace {

using Kind = WindowEvent::Kind;

/// A signal does not always end the wait, so it must end by itself.
constexpr int LongestWaitMs = 250;

/// SDL counts from the top left and, on a dense display, not in pixels.
Vec2 ToViewport(const Window& window, int x, int y) {
    // Flips y, aims at the middle of the unit, scales to pixels and subtracts the viewport's
    // corner. In a 1600 by 900 window with one pixel per unit, the viewport is 506 wide and starts
    // at 547, so the point (800, 0) becomes (253.5, 899.5). Points beside the viewport are not
    // clamped: they come out negative or beyond its width.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.Native(), &width, &height);
    const Viewport bounds = window.Bounds();
    const Viewport game = window.GameViewport();
    const Vec2 pixelsPerUnit = Vec2(bounds.Width, bounds.Height) / Vec2(width, height);
    return (Vec2(x, height - y) + Vec2(0.5f, -0.5f)) * pixelsPerUnit - Vec2(game.X, game.Y);
}

std::optional<WindowEvent> Translate(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{Kind::FocusLost};
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent{Kind::Paused};
    // Maximising a visible window also lands here, so Resumed can arrive with no Paused before it.
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return WindowEvent{Kind::Resumed};
    default: return std::nullopt;
    }
}

std::optional<WindowEvent> Translate(const SDL_Event& event, const Window& window) {
    switch (event.type) {
    case SDL_MOUSEMOTION: return WindowEvent{Kind::PointerMoved, ToViewport(window, event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        return WindowEvent{event.button.state == SDL_PRESSED ? Kind::PointerPressed : Kind::PointerReleased,
                           ToViewport(window, event.button.x, event.button.y)};
    case SDL_MOUSEWHEEL: return WindowEvent{Kind::WheelTurned, {event.wheel.preciseX, event.wheel.preciseY}};
    // Repeats are not filtered out, so a key held down can give several KeyPressed before its
    // KeyReleased. The name follows the keyboard layout, not the key's place on the board.
    case SDL_KEYDOWN: return WindowEvent{.What = Kind::KeyPressed, .Text = SDL_GetKeyName(event.key.keysym.sym)};
    case SDL_KEYUP: return WindowEvent{.What = Kind::KeyReleased, .Text = SDL_GetKeyName(event.key.keysym.sym)};
    case SDL_TEXTINPUT: return WindowEvent{.What = Kind::TextTyped, .Text = event.text.text};
    case SDL_WINDOWEVENT: return Translate(event.window);
    case SDL_APP_WILLENTERBACKGROUND: return WindowEvent{Kind::Paused};
    case SDL_APP_DIDENTERFOREGROUND: return WindowEvent{Kind::Resumed};
    case SDL_APP_TERMINATING:
    case SDL_QUIT: return WindowEvent{Kind::Quit};
    default: return std::nullopt;
    }
}

} // namespace

std::vector<WindowEvent> TakeWindowEvents(const Window& window, bool touchesMovePointer) {
    // An unset hint counts as true, because SDL turns touches into mouse events by default. The
    // hint is written only when the setting differs.
    if (static_cast<bool>(SDL_GetHintBoolean(SDL_HINT_TOUCH_MOUSE_EVENTS, SDL_TRUE)) != touchesMovePointer) {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, touchesMovePointer ? "1" : "0");
    }
    std::vector<WindowEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (std::optional<WindowEvent> translated = Translate(event, window)) {
            events.push_back(std::move(*translated));
        }
    }
    return events;
}

void AwaitWindowEvent() {
    // With a null event SDL leaves what it found in the queue; passing a real one would take it
    // away from TakeWindowEvents.
    SDL_WaitEventTimeout(nullptr, LongestWaitMs);
}

bool IsKeyName(const std::string& name) {
    return SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN;
}

} // namespace Orvanel
