/*
 * Counts a timed reward down on screen, with an icon for its type and a turning glow. SetTimer
 * starts it, each frame takes off the elapsed time, and at zero it stops and hides itself.
 */
#include "economy/TimerBehaviour.h"

#include "platform/base/Numbers.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/core.h>

namespace Orvanel {

namespace {

constexpr float GlowDegreesPerSecond = 20;
constexpr int SecondsPerMinute = 60;
// Matches RewardImages position by position, so that list must keep this order and hold no more
// than three icons.
constexpr std::array IconTypes{PopUpType::Income, PopUpType::Speed, PopUpType::Gradient};

} // namespace

void TimerBehaviour::SetTimer(PopUpType type, float seconds) {
    m_RemainingTime = seconds;
    m_TimerActive = true;
    for (int icon = 0; icon < Count(RewardImages); ++icon) {
        RewardImages[icon]->Object().SetActive(IconTypes[icon] == type);
    }
    ShowTime();
}

void TimerBehaviour::StopTimer() {
    m_TimerActive = false;
    m_RemainingTime = 0;
    Object().Hide();
}

void TimerBehaviour::OnFrame() {
    if (!m_TimerActive) {
        return;
    }
    if (Glow) {
        Glow->RotateLocal(Axis::Forward, GlowDegreesPerSecond * Time::FrameTime());
    }
    m_RemainingTime -= Time::FrameTime();
    // The last frame may leave less than zero; ShowTime limits it to 00:00.
    ShowTime();
    if (m_RemainingTime <= 0) {
        StopTimer();
    }
}

void TimerBehaviour::ShowTime() {
    // Rounded as a whole, so that 59.6 s reads 01:00.
    const int seconds = std::max(0, Truncate(std::round(m_RemainingTime)));
    if (m_ShownSeconds.ChangeTo(seconds)) {
        // For example, 74.6 s rounds to 75 and reads 01:15.
        Text->SetText(fmt::format("{:02}:{:02}", seconds / SecondsPerMinute, seconds % SecondsPerMinute));
    }
}

} // namespace Orvanel
