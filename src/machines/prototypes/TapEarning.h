#pragma once

namespace Orvanel {

/// The earning of a prototype machine: a tap raises it, and it sinks back to its resting value.
class TapEarning final {
public:
    static constexpr float Resting = 0.5f;

    /// Takes this frame's pointer into account, lets the earning sink by one physics step's worth, and returns it.
    float Advance();

private:
    float m_DefaultEarningValue = Resting;
};

/// Starts the highlight of the earnings display if the pointer went down in this frame, and stops it if it came up.
void HighlightEarningsWhileHeld();

} // namespace Orvanel
