/*
 * Supplies the steps from which derived buttons build a press. PointerDown filters the press and
 * hands it to PressMerge or PressUpgradeOrSell, which can then call the paying, merging and
 * selling helpers here. The price follows from a cached level, which ReadLevel and UpdateRegistry
 * keep in step with the stored one. A sell button instead gathers its value in the sale object,
 * frame by frame or by announced amounts, until it is paid out.
 */
#include "economy/EconomyButton.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "core/analytics/Analytics.h"
#include "core/feedback/VibrationManager.h"
#include "economy/StoredLevels.h"
#include "economy/UsableLook.h"
#include "machines/Machine.h"
#include "platform/animation/Animate.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/popups/PopUpManager.h"
#include "screens/tutorial/TutorialManager.h"

namespace Orvanel {

namespace {

constexpr std::string_view MaxedText = "满级";
constexpr float SellPulseScale = 1.1f;
constexpr float SellPulseSeconds = 0.7f;
constexpr float SellSettleSeconds = 0.5f;

GameManager& Game() {
    return *GameManager::Instance();
}

// Types that share a reason get the same video reward reason; the sell types have none.
RewardReason VideoReasonOf(ButtonType type) {
    switch (type) {
    case ButtonType::AddPencil:
    case ButtonType::AddParticle: return RewardReason::ButtonAddPen;
    case ButtonType::AddScale:
    case ButtonType::AddArm: return RewardReason::ButtonAddScale;
    case ButtonType::AddIncome: return RewardReason::ButtonAddIncome;
    case ButtonType::Merge: return RewardReason::ButtonPenMerge;
    default: return RewardReason::None;
    }
}

void CountTowardsPopUp(PopUpType type) {
    if (PopUpManager* popUps = PopUpManager::Instance()) {
        popUps->CheckForEventRewarded(type);
    }
}

} // namespace

void EconomyButton::OnCreate() {
    // Kept now because ShowMaxedText removes the icon from the label and ShowNumber has to put it
    // back.
    m_CoinIcon = MoneyText->LeadingIcon;
    m_NormalScale = Object().LocalScale();
    GetButtonPrices();
}

void EconomyButton::PointerDown() {
    if (!Button->Interactable() || IsMaxed()) {
        return;
    }
    // Set only for an accepted press, so a press on a disabled or maxed button leaves the flag
    // alone.
    Game().ButtonDown = true;
    if (ButtonType == Orvanel::ButtonType::Merge) {
        PressMerge();
        // A merge leaves here, without the shared haptic click and the maxed check below.
        return;
    }
    VibrationManager::Instance()->HapticButtonClick();
    PressUpgradeOrSell();
    // Comes after the purchase, so that listeners judge the new levels.
    EventManager::Hub().CheckButtonMaxed.Raise(Registry::ActiveMap());
}

void EconomyButton::PointerUp() {
    Game().ButtonDown = false;
}

// The look.

void EconomyButton::ChangeUiStatus(bool rewarded) {
    UiParents[0]->SetActive(!rewarded);
    UiParents[1]->SetActive(rewarded);
}

void EconomyButton::SetUsable(bool usable) {
    UsableLook::Show(*Button, *MoneyText, usable);
}

void EconomyButton::ShowNumber(int number) {
    // GrowSellValue gets here every frame, so the text is formatted again only when the whole
    // number changes.
    if (m_ShownNumber.ChangeTo(number)) {
        MoneyText->LeadingIcon = m_CoinIcon;
        MoneyText->SetText(FormatNumber(number));
    }
}

void EconomyButton::ShowMaxedText() {
    // Otherwise a return to the number shown before would count as no change and leave the maxed
    // word standing.
    m_ShownNumber.Forget();
    MoneyText->LeadingIcon = {};
    MoneyText->SetText(std::string(MaxedText));
}

std::string EconomyButton::FormatNumber(int number) {
    return GameManager::FormatNumber(number);
}

// Prices and levels.

void EconomyButton::GetButtonPrices() {
    // Sell buttons have no levels, so their price list stays empty.
    if (SellsLevels()) {
        m_ButtonPrices = PriceList(Map, ButtonType, *Game().ButtonPrices);
    }
}

int EconomyButton::PriceOf(int level) const {
    return m_ButtonPrices.PriceOf(level, *Game().ButtonPrices);
}

int EconomyButton::GetPrice() const {
    return PriceOf(m_ButtonLevel);
}

bool EconomyButton::CanAfford() const {
    return Registry::CoinCount() >= GetPrice();
}

void EconomyButton::SetMoneyText() {
    ShowNumber(SellsLevels() ? GetPrice() : m_Sale.Coins());
}

void EconomyButton::ReadLevel(Maps map) {
    m_ButtonLevel = StoredLevels::Read(map, ButtonType);
    // Fetches the prices if OnCreate has not done so yet or found none.
    if (m_ButtonPrices.IsEmpty()) {
        GetButtonPrices();
    }
}

void EconomyButton::UpdateRegistry() {
    if (SellsLevels()) {
        m_ButtonLevel = StoredLevels::Advance(Map, ButtonType);
    }
}

// Upgrades and merges.

void EconomyButton::AskForVideo() const {
    Game().PlayRewardedVideo(VideoReasonOf(ButtonType));
}

void EconomyButton::RaisePurchase() const {
    EventManager::Hub().IncrementalButtonsEvent.Raise(Map, ButtonType);
}

void EconomyButton::PayForUpgrade() {
    // Read before the level advances, because GetPrice follows the level. With prices 50 and 80, a
    // purchase at level 0 takes 50 and then shows 80.
    const int price = GetPrice();
    UpdateRegistry();
    Analytics::Instance()->SendCurrencySpent(ButtonTypeToEconomy(ButtonType), price);
    Game().UpdateCoinsDiff(-price, true);
    SetMoneyText();
    if (ButtonType == Orvanel::ButtonType::AddIncome) {
        CheckForNextIncome();
    }
}

void EconomyButton::ReportClick() const {
    Analytics::Instance()->SendIncrementalButtonClicked(Map, ButtonType);
}

bool EconomyButton::BeginMerge() {
    Machine& machine = *Game().MachineOf(Map);
    if (!machine.IsMergeable()) {
        EventManager::Hub().MergeButtonShowEvent.Raise(false);
        Object().Hide();
        return false;
    }
    if (CanAfford()) {
        // The level has not advanced yet, so this is the price that was shown; EndMerge stores the
        // next one.
        Game().UpdateCoinsDiff(-GetPrice(), true);
        machine.Merge();
        // Must follow the merge, because it asks the machine whether another one is possible.
        CheckForNextMerge();
        Object().Hide();
    } else {
        // Hidden first: a video that fails at once brings the button back inside the request.
        Object().Hide();
        AskForVideo();
    }
    return true;
}

// Call it only after BeginMerge returned true; otherwise a level would be stored for a merge that
// never happened.
void EconomyButton::EndMerge() {
    EventManager::Hub().UpdateCoinEvent.Raise();
    ReportClick();
    // BeginMerge has hidden the button, which may therefore get no PointerUp.
    Game().ButtonDown = false;
    UpdateRegistry();
}

void EconomyButton::CheckForNextMerge() const {
    // A further possible merge counts towards the merge pop-up, none left towards the extra pen.
    CountTowardsPopUp(Game().MachineOf(Map)->IsMergeable() ? PopUpType::Merge : PopUpType::ExtraMergedPen);
}

void EconomyButton::CheckForNextIncome() const {
    CountTowardsPopUp(PopUpType::Income);
}

EconomyCurrencySpent EconomyButton::ButtonTypeToEconomy(Orvanel::ButtonType type) {
    switch (type) {
    case Orvanel::ButtonType::AddScale: return EconomyCurrencySpent::AddScale;
    case Orvanel::ButtonType::AddIncome: return EconomyCurrencySpent::AddIncome;
    case Orvanel::ButtonType::AddArm: return EconomyCurrencySpent::AddArm;
    case Orvanel::ButtonType::AddParticle: return EconomyCurrencySpent::AddParticle;
    case Orvanel::ButtonType::Merge: return EconomyCurrencySpent::Merge;
    // AddPencil lands here, as does any type without a case of its own.
    default: return EconomyCurrencySpent::AddPen;
    }
}

// The sale.

void EconomyButton::IncreaseSellButtonValue(int value) {
    if (IsSellButton()) {
        SetSellButtonValue(m_Sale.Value() + static_cast<float>(value));
    }
}

void EconomyButton::GrowSellValue() {
    // At 30 coins per second, a frame of 0.02 seconds adds 0.6. The fraction is kept in the float,
    // so small steps add up although the label shows whole coins. The virtual setter lets a
    // derived button react to each change.
    SetSellButtonValue(m_Sale.Value() + Game().MachineOf(Map)->GetEarningPerSecond() * Time::FrameTime());
    SetMoneyText();
}

void EconomyButton::WakeAtSellLimit(int limitMultiplier) {
    // A button that is already on returns here, so the tutorial hears of it once per switching on,
    // not every frame.
    if (Button->Interactable() || !m_Sale.HasReachedLimit(*Game().MachineOf(Map), limitMultiplier)) {
        return;
    }
    EnableButton();
    if (Registry::IsTutorialAt(TutorialStage::Sell)) {
        TutorialManager::Instance()->OpenTutorialPanel();
    } else if (!Registry::TutorialFinished()) {
        TutorialManager::Instance()->SellButtonOpened();
    }
}

void EconomyButton::StartSellPulse() {
    // The tutorial switches on a button that may be pulsing already.
    Animate::Kill(Object());
    // A pulse stopped midway leaves the object enlarged, and the new one would swing from that
    // size instead of the normal one.
    Object().SetLocalScale(m_NormalScale);
    Animate::Scale(Object(), m_NormalScale * SellPulseScale, SellPulseSeconds)
        .SetEase(Ease::Linear)
        .SetLoop(Loop::Yoyo);
}

void EconomyButton::StopSellPulse() {
    // The endless pulse must end first, or it would go on changing the scale while the button
    // settles.
    Animate::Kill(Object());
    Animate::Scale(Object(), m_NormalScale, SellSettleSeconds);
}

void EconomyButton::PayOutSale() {
    m_Sale.PayOut();
    // Comes after the payout has cleared the value, so that the label shows 0.
    SetMoneyText();
}

} // namespace Orvanel
