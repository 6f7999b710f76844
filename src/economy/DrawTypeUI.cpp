/*
 * Runs one menu item through a press: an owned item is selected, an offered one asks for a video,
 * and any other is paid for and handed to the menu to unlock. Ownership is tested first, so a
 * bought item never asks for a video even if its offer flag is still set. A selection is announced
 * through the event hub before the menu closes and is told to unselect.
 */
#include "economy/DrawTypeUI.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "core/analytics/Analytics.h"
#include "core/feedback/VibrationManager.h"
#include "economy/Menu.h"
#include "machines/Machine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvanel {

namespace {

RewardReason VideoReasonOf(ButtonFunction function) {
    switch (function) {
    case ButtonFunction::DrawType: return RewardReason::ButtonDrawType;
    case ButtonFunction::RotationType: return RewardReason::ButtonRotationType;
    default: return RewardReason::ButtonBackgroundColor;
    }
}

} // namespace

void DrawTypeUI::OnStart() {
    CostText->SetText(GameManager::FormatNumber(Cost));
    if (ButtonFunction == Orvanel::ButtonFunction::BackgroundColor) {
        Icon->Object().Hide();
        BackGroundImage->SetSprite(BackGroundSprite);
        // The colour belongs to the map's machine, so Map must be set and that machine must exist
        // by now.
        BackGroundImage->SetColor(GameManager::Instance()->MachineOf(Map)->GetBackGroundColor(ButtonId));
    }
}

void DrawTypeUI::OnFrame() {
    if (!m_RewardedReady && GetPopUpRewardedStatus() && GameManager::Instance()->RewardedReady()) {
        m_RewardedReady = true;
        // The same value is applied again because the earlier call could only store the flag. The
        // ready flag is then kept, so this runs once.
        SetRewarded(m_IsRewarded);
    }
}

void DrawTypeUI::OnClick() {
    GameManager& game = *GameManager::Instance();
    if (m_IsPurchased) {
        Select(false);
    } else if (m_IsRewarded) {
        // Stored before the request, so that the game already holds this item while the request
        // runs.
        game.DrawTypeUI = this;
        // With too few coins and no offer, a press does nothing.
        game.PlayRewardedVideo(VideoReasonOf(ButtonFunction));
    } else if (Registry::CoinCount() >= Cost) {
        Analytics::Instance()->SendCurrencySpent(DrawTypeToEconomy(ButtonFunction), Cost);
        game.UpdateCoinsDiff(-Cost, true);
        Menu->UnlockButton(*this);
    }
}

void DrawTypeUI::PointerDown() {
    GameManager::Instance()->ButtonDown = true;
}

void DrawTypeUI::PointerUp() {
    GameManager::Instance()->ButtonDown = false;
}

void DrawTypeUI::Unlock() {
    // Only the item's own state changes here; saving and selecting are separate steps.
    m_IsPurchased = true;
    CostPanel->Hide();
}

void DrawTypeUI::Select(bool isInitial) {
    if (!isInitial) {
        Analytics::Instance()->SendPatternSelectClicked(Map, ButtonFunction, ButtonId);
        VibrationManager::Instance()->HapticButtonClick();
    }
    SelectImage->Object().Show();
    // Raised for an initial selection too, since the machine has to take up the restored choice.
    EventManager::Hub().MenuButtonsEvent.Raise(Map, *this);
    Menu->CloseAllUI();
    Menu->UnselectButtons(ButtonFunction, *this);
}

void DrawTypeUI::Unselect() {
    SelectImage->Object().Hide();
}

void DrawTypeUI::SetRewarded(bool isRewarded) {
    m_IsRewarded = isRewarded;
    if (m_RewardedReady) {
        UIParents[0]->SetActive(!isRewarded);
        UIParents[1]->SetActive(isRewarded);
    }
}

Sprite DrawTypeUI::GetIconSprite() const {
    return Icon->Sprite();
}

EconomyCurrencySpent DrawTypeUI::DrawTypeToEconomy(Orvanel::ButtonFunction function) {
    switch (function) {
    case Orvanel::ButtonFunction::BackgroundColor: return EconomyCurrencySpent::BackgroundColor;
    case Orvanel::ButtonFunction::RotationType: return EconomyCurrencySpent::RotationType;
    // Unlisted functions count as a draw type here, whereas VideoReasonOf treats them as a
    // background.
    default: return EconomyCurrencySpent::DrawType;
    }
}

} // namespace Orvanel
