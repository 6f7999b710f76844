/*
 * Holds what the drawing machines share: events from the hub are checked against this machine's
 * map, passed to the derived machine's hooks, and followed by a refresh of what the player sees.
 * Each frame turns the pointer into a hold and counts the boosts down. State is changed before a
 * hook or refresh runs, because those read the rate, the boosts and the hold as they now stand.
 */
#include "machines/Machine.h"

#include "core/CameraManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "economy/DrawTypeUI.h"
#include "economy/UpgradePanel.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/VirtualCamera.h"
#include "platform/scene/Input.h"
#include "platform/scene/Time.h"
#include "screens/GuiManager.h"
#include "screens/PlayPanel.h"
#include "screens/popups/PopUpManager.h"

namespace Orvanel {
namespace {

constexpr float IncomeBoostFactor = 3;
constexpr float HeldSellLimitShare = 0.2f;

/// None while the scene is being taken down.
UpgradePanel* Display() {
    const GuiManager* gui = GuiManager::Instance();
    return gui && gui->PlayPanel ? gui->PlayPanel->UpgradePanel.Get() : nullptr;
}

} // namespace

Machine::Machine(Maps map, float speedBoost) : m_Map(map), m_IncomeBoost(IncomeBoostFactor), m_SpeedBoost(speedBoost) {}

void Machine::OnEnable() {
    Listen(EventManager::Hub().IncrementalButtonsEvent, &Machine::IncrementalButtons);
    Listen(EventManager::Hub().MenuButtonsEvent, &Machine::MenuButtons);
    Listen(EventManager::Hub().PopUpRewardedEvent, &Machine::RewardedWatched);
}

void Machine::OnFrame() {
    // The hold follows the pointer's state, not its release, which can fall into a frame that this machine skips.
    const bool held = Input::PointerHeld();
    // This stands before the button test, so a hold still ends while a button is down.
    if (m_IsHolding && !held) {
        SetHolding(false);
    }
    // Leaving here also stops the boosts' clocks, so time spent with a button down is not taken
    // from them.
    if (GameManager::Instance()->ButtonDown) {
        return;
    }
    // The hold begins before OnInputFrame, which therefore already sees IsHolding as true in the
    // frame of the press.
    if (Input::PointerPressed()) {
        SetHolding(true);
    }

    const float seconds = Time::FrameTime();
    OnInputFrame(held, seconds);
    if (m_SpeedBoost.CountDown(seconds)) {
        SetNormalSpeed();
    }
    if (m_IncomeBoost.CountDown(seconds)) {
        SetNormalIncome();
    }
}

void Machine::OnDisable() {
    // A machine hidden in the middle of a hold gets no more frames to notice the release, so the
    // release is made here. The test keeps a second one from being sent.
    if (m_IsHolding) {
        SetHolding(false);
    }
    KillUpgradesForMapChange();
}

void Machine::SetHolding(bool holding) {
    m_IsHolding = holding;
    if (UpgradePanel* display = Display()) {
        holding ? display->AnimateEarningText() : display->StopAnimationEarningText();
    }
    OnHoldChanged();
}

float Machine::GetSellLimit() const {
    // A rate of 50 while held gives a limit of 10, the same as a rate of 10 without the hold.
    return CurrentRate() * SellLimitShare();
}

float Machine::SellLimitShare() const {
    return m_IsHolding ? HeldSellLimitShare : 1;
}

bool Machine::IsMaxed(ButtonType type) const {
    switch (type) {
    case ButtonType::AddPencil:
    case ButtonType::AddParticle: return IsPenMaxed();
    case ButtonType::AddScale:
    case ButtonType::AddArm: return IsScaleMaxed();
    case ButtonType::AddIncome: return IsIncomeMaxed();
    default: return false;
    }
}

void Machine::IncrementalButtons(Maps map, ButtonType type) {
    if (map != m_Map) {
        return;
    }
    // The purchase is applied first, so that the maxed tests and the earnings display see its
    // result.
    ApplyPurchase(type);
    RefreshMaxedButtons();
    RefreshEarnings();
}

void Machine::MenuButtons(Maps map, DrawTypeUI& item) {
    if (map != m_Map) {
        return;
    }
    switch (item.ButtonFunction) {
    case ButtonFunction::DrawType:
        ApplyDrawType(item.Id());
        Registry::SetActiveDrawType(m_Map, item.Id());
        break;
    case ButtonFunction::BackgroundColor:
        ApplyBackGround(item.Id());
        Registry::SetActiveGroundColor(m_Map, item.Id());
        break;
    // Returns rather than breaks, as nothing was applied or stored that would need saving.
    case ButtonFunction::RotationType: return;
    }
    Registry::Save();
}

void Machine::RewardedWatched(PopUpType type) {
    if (type == PopUpType::Income) {
        SetRewardedIncome();
    } else if (type == PopUpType::Speed) {
        SetRewardedSpeed();
    } else if (type == PopUpType::DrawType) {
        // The offered draw type takes the same path as a menu choice, so it is both shown and
        // saved. Passing this machine's own map gets it through the map test. With no offer at
        // hand nothing happens.
        if (DrawTypeUI* offered = PopUpManager::Instance()->GetDrawTypeUI()) {
            MenuButtons(m_Map, *offered);
        }
    }
}

void Machine::SetRewardedIncome() {
    // The boost begins before the refresh, or the display would show the rate from before the
    // reward.
    m_IncomeBoost.Begin();
    RefreshEarnings();
    OpenTimer(PopUpType::Income, Boost::Duration);
}

void Machine::SetRewardedSpeed() {
    m_SpeedBoost.Begin();
    OnSpeedBoostChanged();
    OpenTimer(PopUpType::Speed, Boost::Duration);
}

void Machine::SetNormalIncome() {
    m_IncomeBoost.End();
    RefreshEarnings();
    EventManager::Hub().RewardedEffectFinished.Raise(PopUpType::Income);
}

void Machine::SetNormalSpeed() {
    m_SpeedBoost.End();
    OnSpeedBoostChanged();
    EventManager::Hub().RewardedEffectFinished.Raise(PopUpType::Speed);
}

void Machine::KillUpgradesForMapChange() {
    // Only a boost with time left is ended and offered again; one that has already run out is left
    // alone. The display may be gone by now, which RefreshEarnings allows for.
    if (m_IncomeBoost.HasTimeLeft()) {
        SetNormalIncome();
        OfferAgain(PopUpType::Income);
    }
    if (m_SpeedBoost.HasTimeLeft()) {
        SetNormalSpeed();
        OfferAgain(PopUpType::Speed);
    }
}

void Machine::OfferAgain(PopUpType type) const {
    Registry::SetOnScreenRewarded(m_Map, type, true);
}

int Machine::StoredDrawType(int drawTypeCount) const {
    return Registry::ActiveDrawTypeOf(m_Map).ChoiceAmong(drawTypeCount);
}

int Machine::StoredBackGround(int backGroundCount) const {
    return Registry::ActiveGroundColorOf(m_Map).ChoiceAmong(backGroundCount);
}

VirtualCamera& Machine::MapCamera() const {
    // The camera list must follow the order of the maps, and a map without an entry makes at()
    // throw.
    return *CameraManager::Instance()->VirtualCameras.at(IndexOf(m_Map));
}

void Machine::RaiseIncome(int index, float shown, float earned) {
    // The two amounts are cut separately: 2.9 shown and 3.4 earned go out as 2 and 3, and the
    // fractions are not carried to the next tick.
    EventManager::Hub().IncomeEvent.Raise(index, Truncate(shown));
    EventManager::Hub().SellButtonIncreaseEvent.Raise(Truncate(earned));
}

void Machine::RefreshEarnings() const {
    if (UpgradePanel* display = Display()) {
        display->SetEarningPerSecondText(GetEarningPerSecond());
    }
}

void Machine::RefreshMaxedButtons() const {
    EventManager::Hub().CheckButtonMaxed.Raise(m_Map);
}

void Machine::OpenTimer(PopUpType type, float seconds) {
    if (UpgradePanel* display = Display()) {
        display->OpenTimer(type, seconds);
    }
}

} // namespace Orvanel
