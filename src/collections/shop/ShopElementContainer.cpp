/*
 * Fills the shop's pages with a cell for each item and supports the random unlock. The caller
 * first turns to a page with an unowned item, then draws one from it and plays the sweep, so these
 * steps share the page in view. Ownership is read at each call, so an item takes part until its
 * flag is set.
 */
#include "collections/shop/ShopElementContainer.h"

#include "collections/shop/ShopItem.h"
#include "core/utilities/Extensions.h"
#include "platform/scene/Random.h"

namespace Orvanel {
namespace {

constexpr float SweepSeconds = 2;
constexpr float FirstStepSeconds = 0.1f;

/// How much longer each step of the sweep is than the one before, for all of them to add up to SweepSeconds.
float SweepIncrement(int steps) {
    // The steps last n * 0.1 + increment * n(n - 1) / 2 seconds, solved here for 2 seconds. Four
    // steps give 1.6 * 2 / 12 = 0.267, so they last 0.1, 0.367, 0.633 and 0.9.
    return (SweepSeconds - FirstStepSeconds * static_cast<float>(steps)) * 2 /
           static_cast<float>(steps * steps - steps);
}

} // namespace

void ShopElementContainer::CreateItems(const std::vector<ShopItem*>& items) {
    BeginPages();
    for (ShopItem* item : items) {
        ShopPanelElement& cell = AddCell(ShopElementPrefab);
        cell.Object().SetName("item-" + item->UniqueName);
        cell.Load(*item);
    }
    EndPages();

    const auto equipped = std::ranges::find_if(items, &ShopItem::IsEquipped);
    SetSelectedShopItem(equipped == items.end() ? nullptr : *equipped);
    SetStartingScreen(m_SelectedShopItem);
}

void ShopElementContainer::ClearItems() {
    SetSelectedShopItem(nullptr);
    ClearCells();
}

bool ShopElementContainer::GoToNextRandomItemPage() {
    for (int step = 0; step < PageCount(); ++step) {
        // With three pages and page 2 in view, the order is 2, 0, 1.
        const int page = (CurrentPage() + step) % PageCount();
        if (UnownedCells(page).empty()) {
            continue;
        }
        if (page != CurrentPage()) {
            View().GoToPage(page);
        }
        return true;
    }
    return false;
}

ShopItem* ShopElementContainer::GetRandomAccessory() {
    const auto cells = UnownedCells(CurrentPage());
    return cells.empty() ? nullptr : cells[Random::Range(0, Count(cells))]->ShopItem();
}

Routine ShopElementContainer::PlayUnlockAnimations() {
    auto cells = UnownedCells(CurrentPage());
    Extensions::Shuffle(cells);
    // With one cell or none there is nothing to sweep over. Leaving here also keeps steps at two
    // or more, without which SweepIncrement would divide by zero.
    if (cells.size() <= 1) {
        co_await NextFrame{};
        co_return;
    }
    const int steps = PageItemCount();
    for (int step = 0; step < steps; ++step) {
        const Handle<ShopPanelElement> cell = cells[step % Count(cells)];
        cell->SetEnableBorder(true);
        co_await WaitForSeconds{FirstStepSeconds + SweepIncrement(steps) * static_cast<float>(step)};
        cell->SetEnableBorder(false);
    }
}

std::vector<Handle<ShopPanelElement>> ShopElementContainer::UnownedCells(int page) {
    std::vector<Handle<ShopPanelElement>> cells;
    for (int position = 0; position < Count(Elements()); ++position) {
        // With nine cells to a page, position 13 is on page 1.
        if (position / PageItemCount() == page && !Elements()[position]->ShopItem()->IsOwned) {
            cells.push_back(Elements()[position]);
        }
    }
    return cells;
}

} // namespace Orvanel
