/*
 * Runs a button that sells the drawing, sells upgrade levels or merges pens, with the kind of
 * button choosing the branch in nearly every method. Events for coins, maps and maxed upgrades
 * meet a check made every frame, and their result reaches the screen through ShowLook. The last
 * maxed test is kept in m_Maxed, which DisableButton reads, so it has to be settled before the
 * look is chosen.
 */
#include "economy/UpgradeButton.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "core/feedback/VibrationManager.h"
#include "machines/Machine.h"
#include "platform/animation/Animate.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvanel {

namespace {

constexpr int ThirdLevel = 2;
constexpr float LabelPulseScale = 1.1f;
constexpr float LabelPulseSeconds = 0.5f;

// The types whose maxed test counts here. AddArm does so on Kinematics alone, and for a type left
// out CheckMaxed leaves m_Maxed as it was.
bool HasMaxedTest(ButtonType type, Maps map) {
    return type == ButtonType::AddPencil || type == ButtonType::AddScale || type == ButtonType::AddIncome ||
           (type == ButtonType::AddArm && map == Maps::Kinematics);
}

} // namespace

void UpgradeButton::OnEnable() {
    DisableButton(true);
    EventManager& hub = EventManager::Hub();
    Listen(hub.UpdateCoinEvent, &UpgradeButton::OnCoinUpdated);
    Listen(hub.CheckButtonMaxed, &UpgradeButton::CheckMaxed);
    Listen(hub.SellButtonIncreaseEvent, &UpgradeButton::IncreaseSellButtonValue);
    Listen(hub.MapChangedEvent, &UpgradeButton::MapChanged);
    if (SellsLevels()) {
        ReadLevel(Map);
        MapChanged();
    }
}

void UpgradeButton::OnStart() {
    if (IsSellButton()) {
        m_SellLimitMultiplier = DrawingSale::SellLimitMultiplier();
        DisableButton(true);
        Animate::Scale(MoneyText->Object(), LabelPulseScale, LabelPulseSeconds).SetLoop(Loop::Yoyo);
    } else if (SellsLevels()) {
        ReadLevel(Map);
    }
}

void UpgradeButton::OnFrame() {
    if (IsSellButton()) {
        GrowSellValue();
        WakeAtSellLimit(m_SellLimitMultiplier);
    } else if (SellsLevels()) {
        CheckMaxed(Registry::ActiveMap());
        // A video can become ready without a coin event, so this is asked every frame.
        // DisableButton then gives the button its rewarded look instead of turning it off.
        if (GameManager::Instance()->RewardedReady() && !CanAfford()) {
            DisableButton();
        }
    }
}

void UpgradeButton::OnCoinUpdated() {
    if (!SellsLevels() || !GameManager::Instance()) {
        return;
    }
    if (m_Maxed || !CanAfford()) {
        DisableButton();
    } else {
        EnableButton();
    }
}

void UpgradeButton::MapChanged() {
    SetMoneyText();
    OnCoinUpdated();
    CheckMaxed(Registry::ActiveMap());
}

void UpgradeButton::CheckMaxed(Maps map) {
    if (ButtonType == Orvanel::ButtonType::Merge) {
        SetMoneyText();
    } else if (const Machine* machine = GameManager::Instance()->MachineOf(map);
               machine && HasMaxedTest(ButtonType, map)) {
        // The answer is stored before SetMax runs, because DisableButton would otherwise offer a
        // video for a maxed upgrade.
        m_Maxed = machine->IsMaxed(ButtonType);
        if (m_Maxed) {
            SetMax();
        } else {
            SetMoneyText();
        }
    }
}

void UpgradeButton::SetMax() {
    m_Maxed = true;
    ShowMaxedText();
    DisableButton();
}

void UpgradeButton::EnableButton() {
    // The test may have just shown the maxed look, and going on to ShowLook would cover it with
    // the usable one.
    CheckMaxed(Registry::ActiveMap());
    if (m_Maxed) {
        return;
    }
    ShowLook(true, false);
    if (IsSellButton()) {
        StartSellPulse();
    }
}

void UpgradeButton::DisableButton(bool /*initial*/) {
    // An unmaxed level button with a video ready stays on in its rewarded look. With no video, or
    // once maxed, both arguments are false and it goes off, as a sell button does here every time.
    const bool rewarded = SellsLevels() && !m_Maxed && GameManager::Instance()->RewardedReady();
    ShowLook(rewarded, rewarded);
    if (IsSellButton()) {
        StopSellPulse();
    }
}

void UpgradeButton::ShowLook(bool isOn, bool rewarded) {
    ChangeUiStatus(rewarded);
    Image->Object().SetActive(isOn);
    ClosedImage->Object().SetActive(!isOn);
    SetUsable(isOn);
}

void UpgradeButton::PressUpgradeOrSell() {
    if (IsSellButton()) {
        Sale().Photograph();
        RaisePurchase();
        ReportClick();
        DisableButton();
        PayOutSale();
    } else if (CanAfford()) {
        RaisePurchase();
        ReportClick();
        PayForUpgrade();
    } else {
        // With too few coins, DisableButton leaves the button usable only while a video is ready,
        // so this press asks for one.
        AskForVideo();
        ReportClick();
    }
}

void UpgradeButton::PressMerge() {
    if (BeginMerge()) {
        VibrationManager::Instance()->HapticButtonClick();
        RaisePurchase();
        EventManager::Hub().CheckButtonMaxed.Raise(Map);
        EndMerge();
    }
}

void UpgradeButton::CheckForNextIncome() const {
    // The third price itself no longer counts: at a price of 300, a player with 299 coins is
    // counted and one with 300 is not.
    if (Registry::CoinCount() < PriceOf(ThirdLevel)) {
        EconomyButton::CheckForNextIncome();
    }
}

} // namespace Orvanel
