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
    if (Input::PointerPressed())
        m_Value += RisePerSecond * Time::FrameTime();
    HighlightEarningsWhileHeld();
    m_Value = m_Value > Resting ? m_Value - FallPerSecond * Time::PhysicsStep : Resting;
    return m_Value;
}

void HighlightEarningsWhileHeld() {
    if (Input::PointerPressed())
        EarningsDisplay().AnimateEarningText();
    if (Input::PointerReleased())
        EarningsDisplay().StopAnimationEarningText();
}

} // namespace Orvanel
