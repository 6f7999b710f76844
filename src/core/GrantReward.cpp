/*
 * Turns the reason of a rewarded video into its effect. GrantReward picks one helper by reason:
 * some raise an event on the hub for the components that listen, others call the machine, menu,
 * gallery or sell button directly. Targets can be absent from the scene, so the direct helpers
 * check theirs and otherwise do nothing. WithholdReward is the counterpart for a reward that is
 * not given.
 */
#include "core/GrantReward.h"

#include "collections/ArtManager.h"
#include "collections/arthouse/ArtHouseManager.h"
#include "collections/arthouse/ArtHousePanel.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "core/analytics/Analytics.h"
#include "economy/DrawTypeUI.h"
#include "economy/Menu.h"
#include "economy/RewardedSellButton.h"
#include "machines/Machine.h"
#include "screens/GuiManager.h"

namespace Orvanel {
namespace {

void GrantPopUp(PopUpType type) {
    EventManager::Hub().PopUpRewardedEvent.Raise(type);
}

void GrantUpgrade(ButtonType type) {
    // Uses the same event as an upgrade on the active map, so the listener there applies the
    // reward.
    EventManager::Hub().IncrementalButtonsEvent.Raise(Registry::ActiveMap(), type);
}

void GrantMultipliedSale(GameManager& game) {
    RewardedSellButton* button = game.RewardedSellArtButton;
    if (!button) {
        return;
    }
    // Read once, before ResetButton at the end, so the photo, the coins and the report all carry
    // the same amount.
    const int reward = button->GetReward();
    if (ArtManager* photos = ArtManager::Instance()) {
        photos->TakePhoto(reward);
    }
    game.UpdateCoinsDiff(reward, true);
    Analytics::Instance()->SendCurrencyEarned(EconomyCurrencyEarned::SellArtRw, reward);
    button->ResetButton();
}

void GrantMerge(const GameManager& game) {
    if (Machine* machine = game.ActiveMachine()) {
        machine->Merge();
    }
}

void GrantMenuItem(const GameManager& game) {
    // The game manager remembers which item asked for the video, since the reason tells only the
    // kind of item.
    if (DrawTypeUI* item = game.DrawTypeUI) {
        item->Menu->UnlockButton(*item);
        item->Menu->Initialize();
    }
}

void GrantResale() {
    if (ArtHouseManager* artHouse = ArtHouseManager::Instance()) {
        artHouse->SellArt();
    }
}

void GrantGallerySlot() {
    if (const GuiManager* gui = GuiManager::Instance(); gui && gui->ArtHousePanel) {
        gui->ArtHousePanel->UnlockSlot();
    }
}

} // namespace

void GrantReward(RewardReason reason) {
    GameManager& game = *GameManager::Instance();
    // One button stands for different upgrades on different maps, so the two cases below that
    // depend on it need the map.
    const Maps map = Registry::ActiveMap();
    switch (reason) {
    case RewardReason::None: break;
    case RewardReason::PopUpIncomeMultiplier: GrantPopUp(PopUpType::Income); break;
    case RewardReason::PopUpSpeedMultiplier: GrantPopUp(PopUpType::Speed); break;
    case RewardReason::PopUpFreeMerge: GrantPopUp(PopUpType::Merge); break;
    case RewardReason::PopUpSpecialPen: GrantPopUp(PopUpType::Gradient); break;
    case RewardReason::PopUpMergedPen: GrantPopUp(PopUpType::ExtraMergedPen); break;
    case RewardReason::PopUpDrawType: GrantPopUp(PopUpType::DrawType); break;
    case RewardReason::ButtonSellArtRw: GrantMultipliedSale(game); break;
    case RewardReason::ButtonAddPen:
        // The pen button adds a particle on Rotating2D and a pencil on the other maps.
        GrantUpgrade(map == Maps::Rotating2D ? ButtonType::AddParticle : ButtonType::AddPencil);
        break;
    case RewardReason::ButtonAddScale:
        // The scale button adds an arm on Kinematics and scale on the other maps.
        GrantUpgrade(map == Maps::Kinematics ? ButtonType::AddArm : ButtonType::AddScale);
        break;
    case RewardReason::ButtonAddIncome: GrantUpgrade(ButtonType::AddIncome); break;
    case RewardReason::ButtonPenMerge: GrantMerge(game); break;
    case RewardReason::ButtonBackgroundColor:
    case RewardReason::ButtonDrawType:
    // The three reasons share one path, because the remembered item already knows its own menu.
    case RewardReason::ButtonRotationType: GrantMenuItem(game); break;
    case RewardReason::ArtHouseSellArt: GrantResale(); break;
    case RewardReason::ArtHouseNewSlot: GrantGallerySlot(); break;
    }
}

void WithholdReward(RewardReason reason) {
    Machine* machine = GameManager::Instance()->ActiveMachine();
    // Only the merge needs a follow-up: its button is told again whether a merge is possible, from
    // the machine's present state. Other reasons change nothing.
    if (reason == RewardReason::ButtonPenMerge && machine) {
        EventManager::Hub().MergeButtonShowEvent.Raise(machine->IsMergeable());
    }
}

} // namespace Orvanel
