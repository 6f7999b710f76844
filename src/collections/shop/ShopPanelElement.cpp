/*
 * Shows one item in a cell of the shop's pages and passes taps on to the panel. Load ties the cell
 * to its item and must come before Refresh and ItemClick, which follow the stored pointer.
 */
#include "collections/shop/ShopPanelElement.h"

#include "collections/shop/ShopItem.h"
#include "collections/shop/ShopPanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/GuiManager.h"

#include <fmt/core.h>

namespace Orvanel {

void ShopPanelElement::Load(Orvanel::ShopItem& item) {
    m_ShopItem = &item;
    Refresh();
    BonusText->SetText(fmt::format("{0}%", item.BonusPercentage));
    CombineMark->Object().SetActive(item.ItemCategory == ShopItemCategory::CategoryCombine);
    SetEnableBorder(false);
}

void ShopPanelElement::Refresh() {
    const Orvanel::ShopItem& item = *m_ShopItem;
    const bool isSecret = !item.IsOwned && !item.IsVisible;
    // A secret item's icon is not asked for, so it is not drawn before it can be seen.
    if (item.Icon && !isSecret) {
        Item->SetSprite(item.Icon());
        Preview->SetSprite(Item->Sprite());
    }
    // Exactly one of Item, Preview and Qm shows: for owned, for visible but unowned, and for
    // secret.
    Item->Object().SetActive(item.IsOwned);
    Preview->Object().SetActive(!item.IsOwned && item.IsVisible);
    Qm->Object().SetActive(isSecret);
    Selected->Object().SetActive(item.IsEquipped);
    BonusShape->Object().SetActive(item.BonusPercentage > 0 && !isSecret);
}

void ShopPanelElement::SetEnableBorder(bool shown) {
    Border->Object().SetActive(shown);
}

void ShopPanelElement::ItemClick() {
    GuiManager::Instance()->ShopPanel->ItemSelected(*m_ShopItem);
}

} // namespace Orvanel
