/*
 * Gathers device events in queues and lets the rest of the program see them one frame at a time.
 * InputQueue's other functions only record; BeginFrame then applies events in order until a switch
 * would change twice, and leaves the remainder for later frames. The Input getters read the
 * result, which stays the same until the next BeginFrame, so callers within a frame agree.
 */
#include "platform/scene/Input.h"

#include "platform/base/Process.h"

#include <array>
#include <deque>
#include <utility>

namespace Orvanel {
namespace {

/// A key or the pointer's button: it changes at most once a frame.
struct Switch {
    bool Pressed() const { return IsDown && !WasDown; }
    bool Released() const { return !IsDown && WasDown; }
    bool Changed() const { return IsDown != WasDown; }

    bool IsDown = false;
    bool WasDown = false;
};

struct PointerEvent {
    enum class Kind { Move, Press, Release, Cancel };
    Kind What;
    Vec2 Position;
};

struct Devices {
    Switch Button;
    bool Cancelled = false;
    Vec2 Position{0};
    Vec2 Wheel{0};
    // Sized by the value of Key::Down, so a key numbered above it would have no switch and at()
    // would throw.
    std::array<Switch, static_cast<std::size_t>(Key::Down) + 1> Keys;

    std::deque<PointerEvent> PointerQueue;
    std::deque<std::pair<Key, bool>> KeyQueue;
    Vec2 QueuedWheel{0};
};

Devices& State() {
    return ProcessState<Devices>();
}

Switch& SwitchOf(Key key) {
    return State().Keys.at(static_cast<std::size_t>(key));
}

void TakePointerEvents(Devices& state) {
    state.Button.WasDown = state.Button.IsDown;
    state.Cancelled = false;
    // Stops right after the button changes. A press and a release that arrive together are thus
    // seen in two successive frames, and the position stays that of the press for the first of
    // them.
    for (; !state.PointerQueue.empty() && !state.Button.Changed(); state.PointerQueue.pop_front()) {
        const PointerEvent& event = state.PointerQueue.front();
        state.Position = event.Position;
        if (event.What != PointerEvent::Kind::Move) {
            state.Button.IsDown = event.What == PointerEvent::Kind::Press;
            // Counts only if the button was down. The release also ends the loop, so no later
            // event can clear the flag within the frame.
            state.Cancelled = event.What == PointerEvent::Kind::Cancel && state.Button.Released();
        }
    }
}

void TakeKeyEvents(Devices& state) {
    for (Switch& key : state.Keys) {
        key.WasDown = key.IsDown;
    }
    // A second change of one key holds back everything queued behind it, other keys included,
    // which keeps the order of typing. Repeated reports of the same state are no change and pass
    // through.
    for (; !state.KeyQueue.empty() && !SwitchOf(state.KeyQueue.front().first).Changed(); state.KeyQueue.pop_front()) {
        SwitchOf(state.KeyQueue.front().first).IsDown = state.KeyQueue.front().second;
    }
}

} // namespace

bool Input::PointerPressed() {
    return State().Button.Pressed();
}

bool Input::PointerHeld() {
    return State().Button.IsDown;
}

bool Input::PointerReleased() {
    return State().Button.Released();
}

bool Input::PointerCancelled() {
    return State().Cancelled;
}

Vec2 Input::PointerPosition() {
    return State().Position;
}

Vec2 Input::Wheel() {
    return State().Wheel;
}

bool Input::KeyPressed(Key key) {
    return SwitchOf(key).Pressed();
}

bool Input::KeyHeld(Key key) {
    return SwitchOf(key).IsDown;
}

bool Input::KeyReleased(Key key) {
    return SwitchOf(key).Released();
}

void InputQueue::MovePointer(Vec2 position) {
    State().PointerQueue.push_back({PointerEvent::Kind::Move, position});
}

void InputQueue::PressPointer(Vec2 position) {
    State().PointerQueue.push_back({PointerEvent::Kind::Press, position});
}

void InputQueue::ReleasePointer(Vec2 position) {
    State().PointerQueue.push_back({PointerEvent::Kind::Release, position});
}

void InputQueue::TurnWheel(Vec2 notches) {
    State().QueuedWheel += notches;
}

void InputQueue::SetKey(Key key, bool down) {
    State().KeyQueue.emplace_back(key, down);
}

void InputQueue::Cancel() {
    Devices& state = State();
    // Drops the pointer events still waiting and puts a single cancellation in their place, at the
    // last position applied. Like the key releases below, it takes effect at the next BeginFrame.
    state.PointerQueue = {{PointerEvent::Kind::Cancel, state.Position}};
    state.KeyQueue.clear();
    for (std::size_t key = 0; key < state.Keys.size(); ++key) {
        SetKey(static_cast<Key>(key), false);
    }
}

void InputQueue::BeginFrame() {
    Devices& state = State();
    TakePointerEvents(state);
    TakeKeyEvents(state);
    // Turns of the wheel add up between frames, and the sum is reported for one frame only.
    state.Wheel = std::exchange(state.QueuedWheel, Vec2(0));
}

} // namespace Orvanel
