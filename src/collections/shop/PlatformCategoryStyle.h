#pragma once

#include "collections/shop/ShopItem.h"

#include <memory>

namespace Orvanel {

struct Material;

/// How the shop's stand presents the accessories of one category.
struct PlatformCategoryStyle {
    ShopItemCategory Category = ShopItemCategory::Category1;
    /// Where the model stands.
    Handle<SceneObject> Parent;
    /// Without a material, the stand or the backdrop keeps the one it has.
    std::shared_ptr<Material> StandMaterial;
    std::shared_ptr<Material> BGMaterial;
};

} // namespace Orvanel
