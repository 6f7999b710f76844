#pragma once

#include "collections/pages/PageGrid.h"
#include "platform/base/Numbers.h"
#include "platform/base/Process.h"
#include "platform/ui/ScrollSnapView.h"

#include <vector>

namespace Orvanel {

/// A page grid whose cells each show an item. A Cell has `ShopItem()`, `Refresh()` and `SetEnableBorder(bool)`.
template <typename Cell, typename Item>
class ItemPages : public PageGrid {
public:
    /// In page order.
    const std::vector<Handle<Cell>>& Elements() const { return m_ShopElements; }

    void Refresh() {
        for (const Handle<Cell>& cell : m_ShopElements) {
            cell->Refresh();
        }
    }

    /// Shows the item's page at once, if a cell shows the item.
    void SetStartingScreen(Item item) {
        if (const std::optional<int> position = PositionOf(item)) {
            View().SetStartingPage(*position / PageItemCount());
        }
    }

    /// Scrolls to it instead.
    void GoToScreen(Item item) {
        if (const std::optional<int> position = PositionOf(item)) {
            View().GoToPage(*position / PageItemCount());
        }
    }

protected:
    Cell& AddCell(const Template& recipe) {
        return *m_ShopElements.emplace_back(recipe.Instantiate<Cell>(&PageOfCell(Count(m_ShopElements))));
    }

    void ClearCells() {
        ClearPages();
        m_ShopElements.clear();
    }

    void SetBorder(Item item, bool shown) {
        if (const std::optional<int> position = PositionOf(item)) {
            m_ShopElements[*position]->SetEnableBorder(shown);
        }
    }

    /// Stores another selection and moves the border to it.
    void Select(Item& selected, Item item) {
        if (item != selected) {
            OnSelectedShopItemChanged(std::exchange(selected, item), item);
        }
    }

private:
    struct PageSize {
        std::optional<int> Cells;
    };

    std::optional<int>& SharedPageItemCount() final { return ProcessState<PageSize>().Cells; }

    void OnSelectedShopItemChanged(Item previous, Item current) {
        SetBorder(previous, false);
        SetBorder(current, true);
    }

    std::optional<int> PositionOf(Item item) const {
        for (int position = 0; position < Count(m_ShopElements); ++position) {
            if (m_ShopElements[position]->ShopItem() == item) {
                return position;
            }
        }
        return std::nullopt;
    }

    std::vector<Handle<Cell>> m_ShopElements;
};

} // namespace Orvanel
