/*
 * Turns coins, machine limits and the sale's growing value into what one economy button shows, and
 * carries out its presses. Hub events and the frame tick lead to AdjustButton, which picks a face
 * for a button that sells levels; a sell button instead grows its value and wakes at a limit.
 * Faces are drawn through ShowFace, so the UI status and the look change together. The sell button
 * also feeds, shows and hides its companion.
 */
#include "economy/IncrementalButton.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "core/feedback/VibrationManager.h"
#include "economy/RewardedSellButton.h"
#include "economy/UsableLook.h"
#include "machines/Machine.h"
#include "platform/ui/Image.h"

namespace Orvanel {

void IncrementalButton::OnEnable() {
    // SetButtonLevel below does nothing for a button that sells no levels, so such a button keeps
    // this disabled face for the time being.
    DisableButton(true);
    EventManager& hub = EventManager::Hub();
    Listen(hub.UpdateCoinEvent, &IncrementalButton::OnCoinUpdated);
    Listen(hub.CheckButtonMaxed, &IncrementalButton::OnCheckButton);
    Listen(hub.SellButtonIncreaseEvent, &IncrementalButton::IncreaseSellButtonValue);
    Listen(hub.MapChangedEvent, &IncrementalButton::MapChanged);
    SetButtonLevel();
}

void IncrementalButton::OnFrame() {
    if (IsSellButton()) {
        GrowSellValue();
        WakeAtSellLimit(DrawingSale::SellLimitMultiplier());
    } else if (SellsLevels()) {
        AdjustButton();
    }
}

void IncrementalButton::OnCoinUpdated() {
    // AdjustButton uses the game manager without a check of its own, so an event that arrives
    // while there is none has to stop here.
    if (SellsLevels() && GameManager::Instance()) {
        AdjustButton();
    }
}

void IncrementalButton::OnCheckButton(Maps map) {
    if (map == Map) {
        OnCoinUpdated();
    }
}

void IncrementalButton::MapChanged() {
    SetButtonLevel();
}

void IncrementalButton::SetButtonLevel() {
    if (SellsLevels()) {
        ReadLevel(Registry::ActiveMap());
        AdjustButton();
    }
}

void IncrementalButton::SetSellButtonValue(float value) {
    EconomyButton::SetSellButtonValue(value);
    if (RewardedSellButton) {
        RewardedSellButton->SetSellAmount(Truncate(value));
    }
}

bool IncrementalButton::IsMaxed() const {
    return GameManager::Instance()->ActiveMachine()->IsMaxed(ButtonType);
}

void IncrementalButton::AdjustButton() {
    // The order decides the face: a maxed upgrade shows as maxed even when the coins would
    // suffice, and a video is offered only when they fall short.
    if (IsMaxed()) {
        SetMaxed();
    } else if (CanAfford()) {
        EnableButton();
    } else if (GameManager::Instance()->RewardedReady()) {
        SetRewarded();
    } else {
        DisableButton();
    }
}

void IncrementalButton::EnableButton() {
    // This method is public and can be reached without AdjustButton's maxed test, so the test is
    // made here as well.
    if (IsMaxed()) {
        SetMaxed();
        return;
    }
    ShowFace(true, false);
    SetMoneyText();
    if (IsSellButton()) {
        StartSellPulse();
        ShowCompanion(true);
    }
}

void IncrementalButton::DisableButton(bool /*initial*/) {
    ShowFace(false, false);
    SetMoneyText();
    if (IsSellButton()) {
        StopSellPulse();
        ShowCompanion(false);
    }
}

void IncrementalButton::SetMaxed() {
    ShowFace(false, false);
    ShowMaxedText();
}

void IncrementalButton::SetRewarded() {
    ShowFace(true, true);
    SetMoneyText();
}

void IncrementalButton::ShowFace(bool usable, bool rewarded) {
    ChangeUiStatus(rewarded);
    UsableLook::Show(*Button, *MoneyText, *ButtonImage, FunctionImages, usable);
}

void IncrementalButton::ShowCompanion(bool shown) {
    if (RewardedSellButton) {
        RewardedSellButton->Object().SetActive(shown);
    }
}

void IncrementalButton::PressUpgradeOrSell() {
    if (IsSellButton()) {
        DisableButton();
        Sale().Photograph();
        PayOutSale();
        RaisePurchase();
    } else if (CanAfford()) {
        RaisePurchase();
        PayForUpgrade();
    } else {
        AskForVideo();
    }
    ReportClick();
}

void IncrementalButton::PressMerge() {
    // When the merge does not begin, no purchase is raised and EndMerge is not called.
    if (BeginMerge()) {
        RaisePurchase();
        EndMerge();
        VibrationManager::Instance()->HapticButtonClick();
    }
}

} // namespace Orvanel
