/*
 * Names a category for the reports; a mix of bits without an enumerator, such as 3, gives an empty
 * view.
 */
#include "collections/shop/ShopItem.h"

namespace Orvanel {

std::string_view ToString(ShopItemCategory category) {
    switch (category) {
    case ShopItemCategory::Category1: return "Category1";
    case ShopItemCategory::Category2: return "Category2";
    case ShopItemCategory::Category3: return "Category3";
    case ShopItemCategory::CategoryCombine: return "CategoryCombine";
    }
    return {};
}

} // namespace Orvanel
