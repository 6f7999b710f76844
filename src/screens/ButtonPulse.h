#pragma once

#include "platform/animation/Animate.h"
#include "platform/scene/SceneObject.h"

namespace Orvanel {

/// Starts the endless pulse of the one button of a state screen.
inline void StartButtonPulse(SceneObject& button) {
    constexpr float Scale = 1.2f;
    constexpr float Seconds = 0.9f;
    Animate::Kill(button);
    button.SetLocalScale(1);
    Animate::Scale(button, Scale, Seconds).SetLoop(Loop::Yoyo);
}

} // namespace Orvanel
