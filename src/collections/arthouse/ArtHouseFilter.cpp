/*
 * Lists one map's places for the art-house screen and reports to ArtHousePanel when its tab
 * becomes active. The panel then clears the tab that was active before. Deactivation is not
 * reported, so the panel goes on holding a cleared tab until another takes over.
 */
#include "collections/arthouse/ArtHouseFilter.h"

#include "collections/arthouse/ArtHousePanel.h"
#include "collections/arthouse/GallerySlots.h"
#include "platform/base/Numbers.h"
#include "screens/GuiManager.h"

#include <iterator>

namespace Orvanel {

void ArtHouseFilter::SetIsActive(bool active) {
    StoreIsActive(active);
    OnIsActiveChanged();
}

void ArtHouseFilter::Filter_Clicked() {
    // Has to come first, as FilterSelected works on the panel's active tab.
    SetIsActive(true);
    GuiManager::Instance()->ArtHousePanel->FilterSelected(ArtItem::NoIndex);
}

void ArtHouseFilter::Initialize(const std::vector<ArtItem>& items, ArtHouseFilter* parent) {
    Clear();
    ReInitialize(items, parent);
}

void ArtHouseFilter::ReInitialize(const std::vector<ArtItem>& items, ArtHouseFilter* parent) {
    m_ParentFilter = parent;
    m_FilteredItems.clear();
    std::ranges::copy_if(items, std::back_inserter(m_FilteredItems), [this](ArtItem item) { return Condition(item); });
    // Two artworks in four slots are followed by two empty items. The maximum keeps artworks
    // beyond the slot count from being cut off.
    m_FilteredItems.resize(std::max(Count(m_FilteredItems), GallerySlots::Count(Index)), {Index, ArtItem::NoIndex});
}

void ArtHouseFilter::OnActiveSubFilterChanged(ArtHouseFilter* previous, ArtHouseFilter* /*current*/) {
    if (previous) {
        previous->Clear();
    }
}

void ArtHouseFilter::OnIsActiveChanged() {
    UpdateActiveObjects();
    if (IsActive()) {
        GuiManager::Instance()->ArtHousePanel->SetActiveFilter(*this);
    }
}

} // namespace Orvanel
