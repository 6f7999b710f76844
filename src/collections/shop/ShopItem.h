#pragma once

#include "platform/scene/Template.h"
#include "platform/ui/Sprite.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvanel {

/// Bit values. One accessory is equipped for each value; a tab shows the items that have all of its bits.
enum class ShopItemCategory { Category1 = 1, Category2 = 2, Category3 = 4, CategoryCombine = 7 };

/// The member's name, as reports send it.
std::string_view ToString(ShopItemCategory category);

/// An accessory. There is one object for each, in the shop's inventory; everything else points to it.
struct ShopItem {
    /// What the saved game and the reports call it.
    std::string UniqueName;
    std::string Title;
    /// Only shown: an accessory changes no earnings.
    int BonusPercentage = 0;
    /// Asked for when a cell shows the item, so that no icon has to be drawn at launch.
    std::function<Sprite()> Icon;
    ShopItemCategory ItemCategory = ShopItemCategory::Category1;
    bool InitiallyOwned = false;
    /// It can be seen and previewed before it is owned; otherwise it is a question mark.
    bool IsVisible = false;
    int UnlockLevel = 0;
    /// The model on the stand.
    Template PreviewPrefab;
    Template InGamePrefab;

    // Kept by the ShopManager.
    bool IsOwned = false;
    bool IsEquipped = false;
};

/// The catalogue, in the order in which it is shown.
struct ShopInventory {
    std::vector<ShopItem> Items;
};

} // namespace Orvanel
