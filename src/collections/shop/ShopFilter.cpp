/*
 * Sorts the shop's items into a tree of tabs and tracks the active path through it. Activation
 * climbs through the parents to the panel and opens a first sub-tab where none is chosen, while
 * deactivation goes down. Items, ids and prices are then read along the active path.
 */
#include "collections/shop/ShopFilter.h"

#include "collections/shop/ShopManager.h"
#include "collections/shop/ShopPanel.h"
#include "screens/GuiManager.h"

#include <algorithm>
#include <iterator>

namespace Orvanel {

void ShopFilter::Initialize(const std::vector<ShopItem*>& items, ShopFilter* parent) {
    if (std::exchange(m_IsInitialized, true)) {
        return;
    }
    Clear();
    m_ParentFilter = parent;
    std::ranges::copy_if(items, std::back_inserter(m_FilteredItems),
                         [this](const ShopItem* item) { return Condition(*item); });
    for (ShopFilter* sub : SubFilters) {
        sub->Initialize(m_FilteredItems, this);
    }
}

void ShopFilter::SetIsActive(bool active) {
    // The check for a real change ends the recursion when a parent and its sub-tab activate each
    // other.
    if (active != IsActive()) {
        StoreIsActive(active);
        OnIsActiveChanged();
    }
}

void ShopFilter::Filter_Clicked() {
    // Activation sets the panel's active tab, which FilterSelected then reads.
    SetIsActive(true);
    GuiManager::Instance()->ShopPanel->FilterSelected();
}

void ShopFilter::SetActiveSubFilter(ShopFilter* filter) {
    if (filter != m_ActiveSubFilter) {
        OnActiveSubFilterChanged(std::exchange(m_ActiveSubFilter, filter), filter);
    }
}

const std::vector<ShopItem*>& ShopFilter::GetItems() const {
    return m_ActiveSubFilter ? m_ActiveSubFilter->GetItems() : m_FilteredItems;
}

std::optional<std::string> ShopFilter::GetFilterId() const {
    if (auto subId = m_ActiveSubFilter ? m_ActiveSubFilter->GetFilterId() : std::nullopt) {
        return subId;
    }
    return Id.empty() ? std::nullopt : std::optional(Id);
}

ShopFilter* ShopFilter::GetMatchedFilterInSubs(const ShopItem& item) {
    if (!Condition(item)) {
        return nullptr;
    }
    for (ShopFilter* sub : SubFilters) {
        if (ShopFilter* match = sub->GetMatchedFilterInSubs(item)) {
            return match;
        }
    }
    // A tab whose sub-tabs all refuse the item is no match, even though its own test passes.
    return HasSubFilters() ? nullptr : this;
}

int ShopFilter::GetUnlockRandomPrice() const {
    return ShopManager::Instance()->GetUnlockRandomPrice(GetFilterId());
}

int ShopFilter::GetWatchAndRewardCoinPrice() const {
    return ShopManager::Instance()->GetWatchAndRewardCoinPrice(GetFilterId());
}

void ShopFilter::OnIsActiveChanged() {
    UpdateActiveObjects();
    if (IsActive()) {
        OnActivated();
    } else {
        OnDeactivated();
    }
}

void ShopFilter::OnActivated() {
    if (m_ParentFilter) {
        m_ParentFilter->SetIsActive(true);
        // Needed even if the parent has just been activated: it may have opened its first sub-tab,
        // A, on the way. This call puts the present tab in A's place and clears A.
        m_ParentFilter->SetActiveSubFilter(this);
    } else {
        GuiManager::Instance()->ShopPanel->SetActiveFilter(*this);
    }
    if (HasSubFilters() && !m_ActiveSubFilter) {
        SubFilters.front()->SetIsActive(true);
    }
}

void ShopFilter::OnDeactivated() {
    // Forgetting the choice makes the tab open on its first sub-tab next time, unless another is
    // activated directly.
    SetActiveSubFilter(nullptr);
    for (ShopFilter* sub : SubFilters) {
        sub->Clear();
    }
}

void ShopFilter::OnActiveSubFilterChanged(ShopFilter* previous, ShopFilter* /*current*/) {
    if (previous) {
        previous->Clear();
    }
}

} // namespace Orvanel
