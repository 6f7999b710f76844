#include "app/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Orvanel {

float FramePacer::AwaitFrame(int framesPerSecond) {
    const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // Counting from the last due time keeps oversleeping from adding up; a late frame is not made up for.
    m_Due = std::max(m_Due + period, Clock::now());
    std::this_thread::sleep_until(m_Due);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(m_LastFrame, now)).count();
}

} // namespace Orvanel
