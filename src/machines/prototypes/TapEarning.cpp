/*
 * Raises a machine's earning on a tap and lets it sink again, switching the highlight of the
 * earnings display on the way, so that callers of Advance needn't call HighlightEarningsWhileHeld
 * themselves.
 */
#include "machines/prototypes/TapEarning.h"

#include "economy/UpgradePanel.h"
#include "platform/scene/Input.h"
#include "platform/scene/Time.h"
#include "screens/GuiManager.h"
#include "screens/PlayPanel.h"

namespace Orvanel {
namespace {

constexpr float RisePerSecond = 9;
constexpr float FallPerSecond = 3;

UpgradePanel& EarningsDisplay() {
    return *GuiManager::Instance()->PlayPanel->UpgradePanel;
}

} // namespace

float TapEarning::Advance() {
    if (Input::PointerPressed()) {
        m_DefaultEarningValue += RisePerSecond * Time::FrameTime();
    }
    HighlightEarningsWhileHeld();
    // The test sees the value before it sinks: at a step of 0.02 seconds, 0.51 falls to 0.45, and
    // the next call brings back 0.5.
    m_DefaultEarningValue =
        m_DefaultEarningValue > Resting ? m_DefaultEarningValue - FallPerSecond * Time::PhysicsStep : Resting;
    return m_DefaultEarningValue;
}

void HighlightEarningsWhileHeld() {
    if (Input::PointerPressed()) {
        EarningsDisplay().AnimateEarningText();
    }
    if (Input::PointerReleased()) {
        EarningsDisplay().StopAnimationEarningText();
    }
}

} // namespace Orvanel
