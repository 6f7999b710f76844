#pragma once

#include "collections/arthouse/ArtPanelElement.h"
#include "collections/pages/ItemPages.h"

namespace Orvanel {

/// The pages of one map's slots: its artworks, its empty slots and, last, the locked slot that is on sale.
class ArtHouseElementContainer final : public ItemPages<ArtPanelElement, ArtItem> {
public:
    // Set by the scene.
    Template ArtHouseElementPrefab;

    /// Builds the pages for a tab's list, in which an item without an index is an empty slot.
    void CreateItems(const std::vector<ArtItem>& items);
    void ClearItems();

    /// The slot whose cell has the border.
    ArtItem SelectedArtHouseItem() const { return m_SelectedArtHouseItem; }
    void SetSelectedArtHouseItem(ArtItem item) { Select(m_SelectedArtHouseItem, item); }
    /// Moves the border to the slot of that index, and leaves the selection as it is.
    void OnStorageItemSelected(int index);

private:
    void AddLockedSlot(Maps map);

    ArtItem m_SelectedArtHouseItem;
};

} // namespace Orvanel
