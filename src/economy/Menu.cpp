/*
 * Runs one map's menu from stored state: which items are bought, selected or offered, which
 * sub-menu is open, and which side offers are on screen. Changes are written to storage first and
 * the controls are then rebuilt from it, by Initialize for the items and by
 * CheckUpgradeRewardedButtons for the offers. Hub events drive the offers and the merge button,
 * while the frame tick waits for the first ready video and times the pulses. ShownOffers holds the
 * offers on display, so pulses act on what the last check put there.
 */
#include "economy/Menu.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "core/analytics/Analytics.h"
#include "economy/BoughtFlags.h"
#include "economy/DrawTypeUI.h"
#include "machines/Machine.h"
#include "platform/animation/Animate.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "screens/tutorial/TutorialManager.h"

namespace Orvanel {

namespace {

constexpr float SubMenuSeconds = 0.3f;
constexpr int FirstPopUpDrawType = 2;

void ScaleSubMenu(SceneObject& subMenu, float scale) {
    // Ends a scaling that is still running, so that a quick open and close does not leave two
    // animations driving the same scale.
    Animate::Kill(subMenu);
    Animate::Scale(subMenu, scale, SubMenuSeconds).SetEase(Ease::Linear);
}

} // namespace

void Menu::OnCreate() {
    // OnClick looks up its flag by index, so there must be one for each sub-menu before the first
    // click.
    m_MenuIsOpen.resize(Menus.size());
    Initialize();
}

void Menu::OnEnable() {
    EventManager& hub = EventManager::Hub();
    Listen(hub.MergeButtonShowEvent, &Menu::MergeButtonShowEvent);
    Listen(hub.PopUpRejectedEvent, &Menu::OpenRewardedButton);
    Listen(hub.RewardedEffectFinished, &Menu::OpenRewardedButtonAfterEffect);
    Listen(hub.MapChangedEvent, &Menu::CheckUpgradeRewardedButtons);
    Listen(hub.CheckRewardedButtonsEvent, &Menu::CheckUpgradeRewardedButtons);
    Listen(hub.MapChangedButtonStatusEvent, &Menu::GetPreviousMapButtonStatus);
    CheckUpgradeRewardedButtons();
    // A merge may have ended while this menu was hidden and heard nothing.
    MergeButtonShowEvent(GameManager::Instance()->MachineOf(Map)->IsMergeable());
}

void Menu::OnFrame() {
    // This happens once: the flag is not cleared again, and later changes in readiness are picked
    // up when something else calls the check.
    if (!m_RewardedReady && GameManager::Instance()->RewardedReady()) {
        m_RewardedReady = true;
        CheckUpgradeRewardedButtons();
    }
    if (const std::optional<int> turn = m_Offers.NextPulse(Time::FrameTime(), ButtonScaleInterval)) {
        ScaleRewardedButton(*turn);
        // With the default values an offer pulses for 3 s out of every 10 s, so this stop comes
        // before the next pulse starts.
        StartRoutine(StopScaleButton(ButtonScaleDuration));
    }
}

void Menu::MergeButtonShowEvent(bool show) {
    if (MergeButton) {
        MergeButton->SetActive(show);
    }
}

// The items.

const std::vector<Handle<DrawTypeUI>>& Menu::ItemsOf(ButtonFunction function) const {
    // Everything except BackgroundColor gets the draw types, RotationType included, so callers
    // that may be given RotationType rule it out first.
    return function == ButtonFunction::BackgroundColor ? BackgroundButtons : DrawTypeButtons;
}

void Menu::Initialize() {
    RestoreItems(ButtonFunction::DrawType, Registry::ActiveDrawTypeOf(Map));
    RestoreItems(ButtonFunction::BackgroundColor, Registry::ActiveGroundColorOf(Map));
}

void Menu::RestoreItems(ButtonFunction function, const IntPreference& storedChoice) {
    const auto& items = ItemsOf(function);
    if (items.empty()) {
        return;
    }
    const BoughtFlags flags(Map, function);
    // Ends up one past the last bought item, whatever gaps lie before it. With items 0, 1 and 3 of
    // five bought, item 4 is offered and item 2 is not. With the last item bought it equals the
    // count, and none is offered.
    int offered = 0;
    for (int position = 0; position < Count(items); ++position) {
        items[position]->Menu = this;
        items[position]->Map = Map;
        if (flags.IsBought(position)) {
            items[position]->Unlock();
            offered = position + 1;
        }
    }
    items[storedChoice.ChoiceAmong(Count(items))]->Select(true);
    for (int position = 0; position < Count(items); ++position) {
        items[position]->SetRewarded(position == offered);
    }
}

void Menu::UnlockButton(DrawTypeUI& item) {
    if (item.ButtonFunction != ButtonFunction::RotationType) {
        const auto& items = ItemsOf(item.ButtonFunction);
        // The item is found by its address. One that is not in the list gives a position equal to
        // the list's size, and the method leaves before anything is stored or reported.
        const auto position =
            static_cast<int>(std::ranges::find(items, &item, &Handle<DrawTypeUI>::Get) - items.begin());
        if (!HasIndex(items, position)) {
            return;
        }
        BoughtFlags(Map, item.ButtonFunction).MarkBought(position);
        if (item.ButtonFunction == ButtonFunction::DrawType) {
            Analytics::Instance()->SendBuyPatternClicked(Map, position);
        } else {
            Analytics::Instance()->SendBuyBackGroundColorClicked(Map, position);
        }
        item.Unlock();
        item.Select(false);
    }
    // Reads the stored flags again, which moves the offer on: with items 0 and 1 bought before,
    // buying item 2 puts the offer on item 3.
    Initialize();
}

void Menu::UnselectButtons(ButtonFunction function, const DrawTypeUI& selected) {
    if (function == ButtonFunction::RotationType) {
        return;
    }
    for (DrawTypeUI* item : ItemsOf(function)) {
        if (item != &selected) {
            item->Unselect();
        }
    }
}

DrawTypeUI* Menu::GetPopUpDrawTypeUI() const {
    const auto offered = std::ranges::find_if(DrawTypeButtons, [](const DrawTypeUI* item) {
        return item->GetPopUpRewardedStatus() && item->Id() >= FirstPopUpDrawType;
    });
    // The fallback to the last item needs a list that is not empty.
    return offered != DrawTypeButtons.end() ? *offered : DrawTypeButtons.back();
}

bool Menu::IsAllPurchased() const {
    return std::ranges::all_of(DrawTypeButtons, [](const DrawTypeUI* item) { return item->IsPurchased(); });
}

// The sub-menus.

void Menu::OnClick(int index) {
    for (int other = 0; other < Count(Menus); ++other) {
        if (other != index) {
            // Without the kill, a scaling still under way would overwrite the 0 set on the next
            // line.
            Animate::Kill(*Menus[other]);
            Menus[other]->SetLocalScale(0);
            m_MenuIsOpen[other] = false;
        }
    }
    const bool opens = !m_MenuIsOpen.at(index);
    m_MenuIsOpen[index] = opens;
    ScaleSubMenu(*Menus.at(index), opens ? OpenScale : 0);
    Buttons.at(index)->SetColor(opens ? OnClickedColor : Colors::White);
    if (Registry::IsTutorialAt(TutorialStage::DrawType)) {
        TutorialManager::Instance()->ProgressTutorial();
    }
}

void Menu::CloseAllUI() {
    m_MenuIsOpen.assign(Menus.size(), false);
    for (SceneObject* subMenu : Menus) {
        ScaleSubMenu(*subMenu, 0);
    }
}

// The side offers.

void Menu::OpenRewardedButton(PopUpType type) {
    Registry::SetOnScreenRewarded(Map, type, true);
    CheckUpgradeRewardedButtons();
}

void Menu::CloseRewardedButton(PopUpType type) {
    Registry::SetOnScreenRewarded(Map, type, false);
    CheckUpgradeRewardedButtons();
}

void Menu::OpenRewardedButtonAfterEffect(PopUpType type) {
    if (IsTimedReward(type)) {
        OpenRewardedButton(type);
    }
}

void Menu::CheckUpgradeRewardedButtons() {
    const GameManager* game = GameManager::Instance();
    // Stored offers can change for a map that is not active; its buttons are left as they are
    // until a check runs while it is.
    if (!game || Map != Registry::ActiveMap()) {
        return;
    }
    Registry::OfferFlags flags = Registry::GetOnScreenRewarded(Map);
    if (Map == Maps::Rotating2D) {
        // The particle map has no special pen, but keeps the flag for the next map.
        flags[IndexOf(PopUpType::Gradient)] = 0;
    }
    // All-zero flags hide the buttons and also empty the list of shown offers, so nothing pulses
    // while no video is ready.
    m_Offers.Show(UpgradeRewardedButtons, game->RewardedReady() ? flags : Registry::OfferFlags{});
}

void Menu::GetPreviousMapButtonStatus(Maps previousMap) {
    Registry::OfferFlags flags = Registry::GetOnScreenRewarded(Map);
    // An offer open on either map is open here afterwards: 0 here and 1 there give 1. The previous
    // map's own flags stay as they were.
    std::ranges::transform(flags, Registry::GetOnScreenRewarded(previousMap), flags.begin(), std::bit_or());
    Registry::SetOnScreenRewarded(Map, flags);
    CheckUpgradeRewardedButtons();
}

Routine Menu::StopScaleButton(float delay) {
    co_await WaitForSeconds{delay};
    // Stops the offers shown by now, which may differ from those shown when the wait began.
    m_Offers.StopPulses();
}

} // namespace Orvanel
