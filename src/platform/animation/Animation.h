#pragma once

#include "platform/animation/Ease.h"
#include "platform/base/Handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace Orvanel {

struct AnimationState;

enum class Loop { Restart, Yoyo };

/// Refers to a running animation, and is harmless once that has ended. Animate makes them:
///
///     Animate::Scale(button, 1.1f, 0.7f).SetEase(Ease::Linear).SetLoop(Loop::Yoyo);
///
/// An animation goes on while its target is hidden and dies with it.
class Animation final {
public:
    /// Gives the value for an eased progress from 0 to 1.
    using Apply = std::function<void(float)>;

    Animation() = default;
    /// `begin` runs once the delay is over, so that it can read the value to start from.
    Animation(const Trackable& target, float seconds, std::function<Apply()> begin);

    /// Quadratic ease-out unless set.
    Animation& SetEase(Ease ease);
    Animation& SetDelay(float seconds);
    /// Without end.
    Animation& SetLoop(Loop loop);
    Animation& IgnoreTimeScale();
    Animation& OnComplete(std::function<void()> callback);

    bool IsRunning() const;
    /// Ends it where it stands.
    void Kill();
    /// Ends it at its end value, with its callbacks. An endless one is only killed.
    void Complete();

    /// The running animations of a target.
    static std::vector<Animation> Of(const Trackable& target);
    /// For the Engine: moves every animation on by this frame's time.
    static void AdvanceAll();

private:
    template <typename Change>
    Animation& With(Change change);

    std::weak_ptr<AnimationState> m_State;
};

/// Animations that play together and are killed together.
class AnimationSequence final {
public:
    void Join(const Animation& animation) { m_Animations.push_back(animation); }
    void Kill();

private:
    std::vector<Animation> m_Animations;
};

} // namespace Orvanel
