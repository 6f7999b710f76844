/*
 * Plays a headless game by turning actions into window events and running frames. Press, release,
 * move and key events all go through Send, which hands the event to the game and runs one frame so
 * that the scene sees it before the next. Tap, Hold and Drag are built from these and ask Aim for
 * a spot before anything is sent, so a refused target leaves the game as it was.
 */
#include "playtest/Player.h"

#include "platform/backend/sdl/WindowEvents.h"
#include "platform/graphics/Png.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Services.h"
#include "platform/services/local/LocalAdMediation.h"
#include "playtest/ActionError.h"
#include "playtest/Aim.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>

namespace Orvanel {
namespace {

using Kind = WindowEvent::Kind;

/// Strokes queue up meanwhile; inking them in batches is much faster than frame by frame.
constexpr int FramesPerPainting = 60;
constexpr int DragFrames = 12;
constexpr int RestFrames = 18;

std::int64_t FramesIn(double seconds) {
    // Rounds to the nearest frame: 0.1 s is 6 frames, and 0.008 s is none.
    return std::llround(seconds * Player::FramesPerSecond);
}

} // namespace

Player::Player(const Options& options, std::uint32_t seed, std::function<void(Services&)> prepare)
    : m_Game(options, {.Headless = true, .Seed = seed, .Prepare = std::move(prepare)}) {
    while (Scenes::IsLoading()) {
        RunFrames(1);
    }
}

void Player::RunFrames(std::int64_t count) {
    for (; count > 0; --count) {
        m_Game.Update(FrameSeconds);
        // The count carries over between calls, so many short runs are painted as often as one
        // long run.
        if (++m_UnpaintedFrames == FramesPerPainting) {
            m_Game.Renderer().FlushPainting();
            m_UnpaintedFrames = 0;
        }
        m_Game.EndFrame();
    }
}

void Player::Wait(double seconds) {
    RunFrames(FramesIn(seconds));
}

void Player::PressAt(Vec2 pixel) {
    Release();
    m_Finger = pixel;
    Send({Kind::PointerPressed, pixel});
}

void Player::Release() {
    // Forgets the finger before sending, and does nothing when none is down.
    if (const std::optional<Vec2> pixel = std::exchange(m_Finger, std::nullopt)) {
        Send({Kind::PointerReleased, *pixel});
    }
}

void Player::MoveTo(Vec2 pixel) {
    m_Finger = pixel;
    Send({Kind::PointerMoved, pixel});
}

void Player::Tap(std::string_view name) {
    PressAt(Aim::ToTap(name));
    Release();
}

void Player::Hold(double seconds) {
    PressAt(Aim::FreeSpot());
    // The press has already run one held frame, so 2 s is 1 + 119. For 0 s the count is -1, which
    // RunFrames treats as none, leaving that one frame.
    RunFrames(FramesIn(seconds) - 1);
    Release();
}

void Player::Drag(std::string_view name, Vec2 offset) {
    const Vec2 from = Aim::ToDrag(name);
    // The offset counts downwards but the game's y grows upwards, so its sign is turned.
    const Vec2 to = from + Vec2(offset.x, -offset.y);
    PressAt(from);
    for (int frame = 1; frame <= DragFrames; ++frame) {
        // The twelfth step has a factor of exactly 1, so the finger ends on the target.
        MoveTo(Lerp(from, to, static_cast<float>(frame) / DragFrames));
    }
    RunFrames(RestFrames);
    Release();
}

void Player::Key(const std::string& name) {
    if (!IsKeyName(name)) {
        throw ActionError(fmt::format("there is no key named {}", name));
    }
    Send({.What = Kind::KeyPressed, .Text = name});
    Send({.What = Kind::KeyReleased, .Text = name});
}

void Player::SetVideoMode(std::string_view mode) {
    const std::optional<VideoMode> parsed = ParseVideoMode(mode);
    if (!parsed) {
        throw ActionError(fmt::format("a video is finished, skipped, failed or unavailable, not {}", mode));
    }
    if (auto* ads = dynamic_cast<LocalAdMediation*>(Services::Get().Ads.get())) {
        ads->SetMode(*parsed);
    }
}

void Player::Screenshot(const std::string& file) {
    m_Game.Draw();
    const std::optional<std::string> png = Png::Encode(m_Game.Renderer().ReadScreen());
    // The flush comes before the check because a full disk may show only once the buffer is
    // written out; /dev/full opens without complaint.
    if (!png || !(std::ofstream(file, std::ios::binary) << *png << std::flush)) {
        throw ActionError(fmt::format("cannot write {}", file));
    }
}

void Player::Send(const WindowEvent& event) {
    m_Game.Handle(event);
    RunFrames(1);
}

} // namespace Orvanel
