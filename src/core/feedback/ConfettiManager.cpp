/*
 * Runs the confetti as a routine that shows an object, fires a haptic and waits, until the list
 * ends.
 */
#include "core/feedback/ConfettiManager.h"

#include "core/feedback/VibrationManager.h"

namespace Orvanel {
namespace {

constexpr float FirstDelay = 0.2f;
constexpr float Interval = 0.5f;

} // namespace

void ConfettiManager::ResetConfettis() {
    // Stopped before the hiding, or a sequence still under way would show its remaining objects
    // afterwards.
    StopAllRoutines();
    for (const Handle<SceneObject>& confetti : Confettis) {
        confetti->Hide();
    }
}

// Three objects appear about 0.2, 0.7 and 1.2 seconds after the start.
Routine ConfettiManager::ShowOneByOne() {
    co_await WaitForSeconds{FirstDelay};
    // By index: the list may change during a wait.
    for (std::size_t next = 0; next < Confettis.size();) {
        Confettis[next++]->Show();
        VibrationManager::Instance()->HapticConfetti();
        co_await WaitForSeconds{Interval};
    }
}

} // namespace Orvanel
