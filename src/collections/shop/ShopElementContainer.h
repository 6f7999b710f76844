#pragma once

#include "collections/pages/ItemPages.h"
#include "collections/shop/ShopPanelElement.h"

namespace Orvanel {

/// The pages of one tab's accessories, and the draw of a random unlock among those on the page in view.
class ShopElementContainer final : public ItemPages<ShopPanelElement, ShopItem*> {
public:
    // Set by the scene.
    Template ShopElementPrefab;
    Template ProgressToUnlockPrefab;

    /// Builds the pages, with the first equipped item selected and in view.
    void CreateItems(const std::vector<ShopItem*>& items);
    void ClearItems();

    /// The item whose cell has the border, or none.
    ShopItem* SelectedShopItem() const { return m_SelectedShopItem; }
    void SetSelectedShopItem(ShopItem* item) { Select(m_SelectedShopItem, item); }

    /// Turns to the first page, from the current one on and round again, that has an unowned item. False without one.
    bool GoToNextRandomItemPage();
    /// Any unowned item of the current page, or none.
    ShopItem* GetRandomAccessory();
    /// Sweeps the border over the current page's unowned items for two seconds, slowing down.
    Routine PlayUnlockAnimations();

private:
    std::vector<Handle<ShopPanelElement>> UnownedCells(int page);

    ShopItem* m_SelectedShopItem = nullptr;
};

} // namespace Orvanel
