#pragma once

namespace Orvanel {

/// A rewarded factor that holds for a while and is 1 otherwise: a machine's income boost or its speed boost.
class Boost final {
public:
    static constexpr float Duration = 30;

    explicit Boost(float runningFactor) : m_RunningFactor(runningFactor) {}

    float Factor() const { return m_Factor; }
    bool HasTimeLeft() const { return m_TimeLeft > 0; }

    /// Starts the boost, or sets its time back to the full duration. Nothing stacks.
    void Begin() {
        m_Factor = m_RunningFactor;
        m_TimeLeft = Duration;
    }

    /// Drops the factor to 1. The time left stays, and still runs out.
    void End() { m_Factor = 1; }

    /// Lets time pass; true in the call in which it runs out.
    bool CountDown(float seconds) {
        if (!HasTimeLeft()) {
            return false;
        }
        m_TimeLeft -= seconds;
        return !HasTimeLeft();
    }

private:
    float m_RunningFactor;
    float m_Factor = 1;
    float m_TimeLeft = 0;
};

} // namespace Orvanel
