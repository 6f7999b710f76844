/*
 * Builds up a factor while the screen is held: Frame keeps a short timer filled, and Step reads
 * that timer to decide whether the factor climbs, sinks or rests at 1.
 */
#include "machines/shared/HoldMultiplier.h"

#include <algorithm>

namespace Orvanel {
namespace {

constexpr float Linger = 0.1f;
constexpr float Peak = 5;
constexpr float RisePerSecond = 2;
constexpr float FallPerSecond = 3;

} // namespace

void HoldMultiplier::Frame(bool held, float seconds) {
    if (held) {
        m_Timer = Linger;
    }
    m_Timer -= seconds;
}

bool HoldMultiplier::Step(float seconds) {
    if (m_Timer > 0) {
        // The cap comes before the rise, so at a step of 0.02 seconds a held factor settles at
        // 5.04.
        m_Value = std::min(m_Value, Peak) + RisePerSecond * seconds;
    } else if (m_Value > 1) {
        m_Value -= FallPerSecond * seconds;
    } else if (m_Value < 1) {
        // Lifts the initial 0, and a value that the last sink took just below 1.
        m_Value = 1;
    } else {
        return false;
    }
    return true;
}

} // namespace Orvanel
