#pragma once

#include "collections/arthouse/ArtItem.h"
#include "collections/pages/FilterTab.h"

namespace Orvanel {

/// The art house's tab of one map. It lists that map's artworks, followed by its empty slots.
class ArtHouseFilter final : public FilterTab {
public:
    // Set by the scene.
    /// The tab's map.
    Maps Index{};

    /// An active tab becomes the screen's active one.
    void SetIsActive(bool active);
    void Clear() { SetIsActive(false); }
    void Filter_Clicked() override;

    /// Deactivates the tab and lists its slots.
    void Initialize(const std::vector<ArtItem>& items, ArtHouseFilter* parent);
    /// Lists its slots.
    void ReInitialize(const std::vector<ArtItem>& items, ArtHouseFilter* parent);

    const std::vector<ArtItem>& GetItems() const { return m_FilteredItems; }
    bool Condition(ArtItem item) const { return item.Map == Index; }
    ArtHouseFilter* GetMatchedFilterInSubs(ArtItem item) { return Condition(item) ? this : nullptr; }
    const std::string& GetFilterId() const { return Id; }
    ArtHouseFilter* ParentFilter() const { return m_ParentFilter; }
    static void OnActiveSubFilterChanged(ArtHouseFilter* previous, ArtHouseFilter* current);

private:
    void OnIsActiveChanged();

    Handle<ArtHouseFilter> m_ParentFilter;
    std::vector<ArtItem> m_FilteredItems;
};

} // namespace Orvanel
