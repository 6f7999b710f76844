#pragma once

#include "collections/shop/ShopFilter.h"
#include "collections/shop/ShopItem.h"

namespace Orvanel {

/// The tab of the items that have every bit of its category.
class ShopCategoryFilter final : public ShopFilter {
public:
    // Set by the scene.
    ShopItemCategory Category = ShopItemCategory::Category1;

    bool Condition(const ShopItem& item) const override {
        return (static_cast<unsigned>(Category) & ~static_cast<unsigned>(item.ItemCategory)) == 0;
    }
};

} // namespace Orvanel
