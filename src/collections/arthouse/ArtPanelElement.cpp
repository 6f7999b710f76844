/*
 * Puts a cell into one of three states, held in two flags, and draws it from them. Both Load
 * overloads set the flags first and then call Refresh, which derives the sprite, its scale and the
 * price tag from them alone. A click passes the item and both flags on to the art house panel.
 */
#include "collections/arthouse/ArtPanelElement.h"

#include "collections/arthouse/ArtHouseManager.h"
#include "collections/arthouse/ArtHousePanel.h"
#include "core/GameManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/GuiManager.h"

namespace Orvanel {

void ArtPanelElement::Load(ArtItem item) {
    m_ShopItem = item;
    m_IsStorage = false;
    m_IsEmpty = false;
    SetEnableBorder(false);
    Refresh();
}

void ArtPanelElement::Load(ArtItem item, int price) {
    m_ShopItem = item;
    m_Price = price;
    // The price alone picks the state: 500 gives the locked slot with its tag, 0 an empty one, so
    // the two flags are never both set.
    m_IsStorage = price > 0;
    m_IsEmpty = !m_IsStorage;
    if (m_IsStorage) {
        PriceText->SetText(GameManager::FormatNumber(price));
    }
    Refresh();
}

void ArtPanelElement::Refresh() {
    const ArtHouseManager& gallery = *ArtHouseManager::Instance();
    if (m_IsStorage || m_IsEmpty) {
        Item->Object().SetLocalScale(SignScale);
        Item->SetSprite(m_IsEmpty ? gallery.EmptySprite : gallery.LockSprite);
    } else {
        Item->Object().SetLocalScale(1);
        Item->SetSprite(gallery.GetSpriteWithId(ID()));
    }
    PricePanel->SetActive(m_IsStorage);
    Item->Object().Show();
    Selected->Object().Hide();
}

void ArtPanelElement::SetEnableBorder(bool shown) {
    Border->Object().SetActive(shown);
}

void ArtPanelElement::ItemClick() {
    GuiManager::Instance()->ArtHousePanel->ItemSelected(m_ShopItem, m_IsStorage, m_IsEmpty);
}

} // namespace Orvanel
