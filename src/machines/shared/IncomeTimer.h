#pragma once

#include <optional>

namespace Orvanel {

/// Times the income ticks of a machine that earns by the clock, and lets its income points take turns.
class IncomeTimer final {
public:
    /// Sets the seconds between ticks and starts a full interval.
    void Begin(float interval) { m_Interval = m_TimeLeft = interval; }

    /// Lets time pass, five times as fast while the screen is held. On a tick, returns which of the `pointCount`
    /// income points has its turn.
    std::optional<int> Advance(float seconds, bool isHolding, int pointCount) {
        m_TimeLeft -= isHolding ? seconds * HoldRate : seconds;
        if (m_TimeLeft > 0) {
            return std::nullopt;
        }
        m_TimeLeft = m_Interval;
        return static_cast<int>(m_IncomeIndex++ % static_cast<unsigned>(pointCount));
    }

private:
    static constexpr float HoldRate = 5;

    float m_Interval = 0;
    float m_TimeLeft = 0;
    unsigned m_IncomeIndex = 0;
};

} // namespace Orvanel
