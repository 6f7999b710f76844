#pragma once

#include <chrono>

namespace Orvanel {

/// Spaces frames evenly by sleeping between them.
class FramePacer final {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the one before.
    float AwaitFrame(int framesPerSecond);
    /// Forgets the time that has passed, as after a pause.
    void Reset() { m_Due = m_LastFrame = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_LastFrame = Clock::now();
    Clock::time_point m_Due = m_LastFrame;
};

} // namespace Orvanel
