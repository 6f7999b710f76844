#pragma once

namespace Orvanel {

/// The factor that holding the screen builds up: it climbs from 1 to 5 in two seconds and sinks back after release.
class HoldMultiplier final {
public:
    /// 0 until the first physics step.
    float Value() const { return m_Value; }

    /// One frame of input. A held frame keeps the factor climbing for a tenth of a second.
    void Frame(bool held, float seconds);

    /// One physics step; true when the factor was changed.
    bool Step(float seconds);

    /// Forgets the last held frame.
    void Release() { m_Timer = 0; }

private:
    float m_Value = 0;
    float m_Timer = 0;
};

} // namespace Orvanel
