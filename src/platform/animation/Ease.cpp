/*
 * Holds the easing curves as plain formulas, each running from 0 at the start to 1 at the end.
 */
#include "platform/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace Orvanel {

float Eased(Ease ease, float t) {
    constexpr float Overshoot = 1.70158f;
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * left * left * left;
    case Ease::OutCirc: return std::sqrt(1 - left * left);
    // Overshoots before it settles: at 0.5 it gives about 1.09, so the blend must bear values
    // above 1.
    case Ease::OutBack: return 1 - left * left * (left - Overshoot * t);
    }
    return t;
}

} // namespace Orvanel
