/*
 * Turns a tab's list into cells, one for each item in list order, and adds a locked cell while the
 * map can still gain slots. The border follows the selected item, which ClearItems resets before
 * the cells go. An empty list produces no cells at all, not even the locked one.
 */
#include "collections/arthouse/ArtHouseElementContainer.h"

#include "collections/arthouse/GallerySlots.h"

#include <fmt/core.h>

namespace Orvanel {

void ArtHouseElementContainer::CreateItems(const std::vector<ArtItem>& items) {
    BeginPages();
    for (const ArtItem& item : items) {
        const int position = Count(Elements());
        ArtPanelElement& cell = AddCell(ArtHouseElementPrefab);
        cell.Object().SetName(fmt::format("slot-{}", position));
        // An empty slot takes its position as its index: after two artworks, the first empty slot
        // is 2.
        if (item.Index < 0) {
            cell.Load({item.Map, position}, 0);
        } else {
            cell.Load(item);
        }
    }
    if (!items.empty() && GallerySlots::Count(items.back().Map) < GallerySlots::MaxCount) {
        AddLockedSlot(items.back().Map);
    }
    EndPages();
}

void ArtHouseElementContainer::AddLockedSlot(Maps map) {
    // Its index lies beyond every slot of the pages so far, which is how the preview knows that it is locked.
    const int room = PageItemCount() * PageCount();
    // With pages of 6, four cells give index 6, while six cells give 7, one past the locked cell's
    // own position.
    const int index = Count(Elements()) == room ? room + 1 : room;
    ArtPanelElement& cell = AddCell(ArtHouseElementPrefab);
    cell.Object().SetName("slot-locked");
    cell.Load({map, index}, GallerySlots::NextPrice(map));
}

void ArtHouseElementContainer::ClearItems() {
    SetSelectedArtHouseItem({Maps::Trochel, ArtItem::NoIndex});
    ClearCells();
}

void ArtHouseElementContainer::OnStorageItemSelected(int index) {
    SetBorder(m_SelectedArtHouseItem, false);
    if (!Elements().empty()) {
        // All cells belong to one map, so the first can supply it.
        SetBorder({Elements().front()->ShopItem().Map, index}, true);
    }
}

} // namespace Orvanel
