#pragma once

#include "app/Game.h"

#include <cstdint>
#include <string_view>

namespace Orvanel {

/// Runs the game without a display at a fixed 1/60 s a frame, and plays it with one finger through the same events
/// that a window brings. What a player could not do throws an ActionError.
class Player final {
public:
    static constexpr int FramesPerSecond = 60;
    static constexpr float FrameSeconds = 1.0f / FramesPerSecond;

    /// Starts the game and runs it until no scene is waiting to be loaded.
    Player(const Options& options, std::uint32_t seed, std::function<void(Services&)> prepare = {});

    Orvanel::Game& Game() { return m_Game; }

    /// Canvases are painted; the screen is not drawn.
    void RunFrames(std::int64_t count);
    void Wait(double seconds);

    /// A press and a release each take a frame. A finger that is still down is lifted before it presses again.
    void PressAt(Vec2 pixel);
    void Release();
    /// Moves the finger that is down; takes a frame.
    void MoveTo(Vec2 pixel);
    void Tap(std::string_view name);
    void Hold(double seconds);
    /// In pixels, right and down. The finger comes to rest before it lifts, so nothing is flung.
    void Drag(std::string_view name, Vec2 offset);
    void Key(const std::string& name);

    void SetVideoMode(std::string_view mode);
    /// Takes no time of the game.
    void Screenshot(const std::string& file);

private:
    void Send(const WindowEvent& event);

    Orvanel::Game m_Game;
    /// Where the finger is, while it is down.
    std::optional<Vec2> m_Finger;
    int m_UnpaintedFrames = 0;
};

} // namespace Orvanel
