#pragma once

#include "collections/pages/FilterTab.h"

#include <optional>

namespace Orvanel {

struct ShopItem;

/// A tab of the shop: the items that pass its test. Tabs form a tree, in which an active tab with sub-tabs has exactly
/// one active sub-tab. Its Id names its price record.
class ShopFilter : public FilterTab {
public:
    // Set by the scene.
    std::vector<Handle<ShopFilter>> SubFilters;

    /// Keeps the items that pass, and hands them on to the sub-tabs. Only the first call counts.
    void Initialize(const std::vector<ShopItem*>& items, ShopFilter* parent);
    virtual bool Condition(const ShopItem& item) const = 0;

    /// Activating a tab activates the tabs above it, and deactivating it deactivates those below.
    void SetIsActive(bool active);
    void Clear() { SetIsActive(false); }
    void Filter_Clicked() override;

    bool HasSubFilters() const { return !SubFilters.empty(); }
    ShopFilter* ParentFilter() const { return m_ParentFilter; }
    void SetParentFilter(ShopFilter* parent) { m_ParentFilter = parent; }
    ShopFilter* ActiveSubFilter() const { return m_ActiveSubFilter; }
    void SetActiveSubFilter(ShopFilter* filter);

    /// The items of the deepest active tab, from this one down.
    const std::vector<ShopItem*>& GetItems() const;
    /// The id of the deepest active tab that has one.
    std::optional<std::string> GetFilterId() const;
    /// The first tab without sub-tabs, from this one down, that shows the item.
    ShopFilter* GetMatchedFilterInSubs(const ShopItem& item);

    virtual int GetUnlockRandomPrice() const;
    virtual int GetWatchAndRewardCoinPrice() const;

protected:
    virtual void OnIsActiveChanged();
    virtual void OnActiveSubFilterChanged(ShopFilter* previous, ShopFilter* current);

private:
    void OnActivated();
    void OnDeactivated();

    Handle<ShopFilter> m_ParentFilter;
    Handle<ShopFilter> m_ActiveSubFilter;
    bool m_IsInitialized = false;
    std::vector<ShopItem*> m_FilteredItems;
};

} // namespace Orvanel
