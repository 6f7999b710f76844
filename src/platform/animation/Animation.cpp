/*
 * Keeps the running animations in one shared list and moves them on with every call of AdvanceAll.
 * The list owns the states and an Animation holds a weak pointer, so dropping the handle does not
 * stop the animation. A step goes from AdvanceAll through Advance to Show, which eases the
 * progress and applies it. An ended state stays listed until the sweep at the end of AdvanceAll,
 * which is why changes and lookups ask IsRunning first.
 */
#include "platform/animation/Animation.h"

#include "platform/base/Process.h"
#include "platform/scene/Time.h"

#include <cmath>
#include <optional>
#include <utility>

namespace Orvanel {

struct AnimationState {
    bool IsRunning() const { return !HasEnded && Target; }

    void Show(float progress) {
        // Begin runs at the first Show, and Apply then keeps that starting value for later frames
        // and laps. Completing an animation during its delay also comes through here, straight
        // with progress 1.
        if (!Apply) {
            Apply = Begin();
        }
        Apply(Eased(Easing, progress));
    }

    void Finish() {
        // Set before the callback runs, so that a Kill or Complete called from it finds the
        // animation ended and does not finish it twice.
        HasEnded = true;
        Show(1);
        if (Completed) {
            Completed();
        }
    }

    void Advance() {
        Elapsed += IgnoresTimeScale ? Time::RealFrameTime() : Time::FrameTime();
        if (Elapsed < 0) {
            return;
        }
        // A length of zero ends even a looping animation here, since the division below needs a
        // positive one.
        if (Seconds <= 0 || (!Looping && Elapsed >= Seconds)) {
            Finish();
            return;
        }
        // A yoyo repeats every two laps and runs the second one backwards. With 2 seconds a lap,
        // 2.5 seconds are 1.25 laps and show 0.75; Loop::Restart would show 0.25.
        const double laps = std::fmod(Elapsed / Seconds, Looping == Loop::Yoyo ? 2.0 : 1.0);
        Show(static_cast<float>(laps > 1 ? 2 - laps : laps));
    }

    Handle<const Trackable> Target;
    float Seconds = 0;
    std::function<Animation::Apply()> Begin;
    Animation::Apply Apply;
    std::function<void()> Completed;
    /// Negative during the delay.
    double Elapsed = 0;
    Ease Easing = Ease::OutQuad;
    std::optional<Loop> Looping;
    bool IgnoresTimeScale = false;
    bool HasEnded = false;
};

namespace {

std::vector<std::shared_ptr<AnimationState>>& States() {
    return ProcessState<std::vector<std::shared_ptr<AnimationState>>>();
}

} // namespace

Animation::Animation(const Trackable& target, float seconds, std::function<Apply()> begin)
    : m_State(States().emplace_back(std::make_shared<AnimationState>(
          AnimationState{.Target = target, .Seconds = seconds, .Begin = std::move(begin)}))) {}

template <typename Change>
Animation& Animation::With(Change change) {
    // Changes to an ended animation are dropped, so a callback that is set too late will not run.
    // The lock keeps the state alive during the change.
    if (const auto state = m_State.lock(); state && state->IsRunning()) {
        change(*state);
    }
    return *this;
}

Animation& Animation::SetEase(Ease ease) {
    return With([ease](AnimationState& state) { state.Easing = ease; });
}

Animation& Animation::SetDelay(float seconds) {
    // Overwrites the time played so far. On an animation that has already shown something, this
    // inserts a pause and then replays it from its first starting value.
    return With([seconds](AnimationState& state) { state.Elapsed = -seconds; });
}

Animation& Animation::SetLoop(Loop loop) {
    return With([loop](AnimationState& state) { state.Looping = loop; });
}

Animation& Animation::IgnoreTimeScale() {
    return With([](AnimationState& state) { state.IgnoresTimeScale = true; });
}

Animation& Animation::OnComplete(std::function<void()> callback) {
    return With([&callback](AnimationState& state) { state.Completed = std::move(callback); });
}

bool Animation::IsRunning() const {
    const auto state = m_State.lock();
    return state && state->IsRunning();
}

void Animation::Kill() {
    With([](AnimationState& state) { state.HasEnded = true; });
}

void Animation::Complete() {
    With([](AnimationState& state) {
        state.HasEnded = true;
        if (!state.Looping) {
            state.Finish();
        }
    });
}

std::vector<Animation> Animation::Of(const Trackable& target) {
    std::vector<Animation> animations;
    for (const auto& state : States()) {
        if (state->IsRunning() && state->Target == &target) {
            animations.emplace_back().m_State = state;
        }
    }
    return animations;
}

void Animation::AdvanceAll() {
    auto& states = States();
    // By index: a callback may start other animations, which begin in the next frame.
    for (std::size_t i = 0, count = states.size(); i < count; ++i) {
        // The reference is to the state, not to the list's pointer to it, so it stays valid when a
        // callback adds an animation and the list reallocates.
        if (AnimationState& state = *states[i]; state.IsRunning()) {
            state.Advance();
        }
    }
    std::erase_if(states, [](const auto& state) { return !state->IsRunning(); });
}

void AnimationSequence::Kill() {
    // Empties the list as it goes, so the sequence can be filled again and a second Kill does
    // nothing.
    for (Animation& animation : std::exchange(m_Animations, {})) {
        animation.Kill();
    }
}

} // namespace Orvanel
