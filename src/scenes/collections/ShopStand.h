#pragma once

namespace Orvanel {

class SceneObject;
class ShopManager;

/// Makes the object the shop: its manager with the catalogue of assets/data/shop, the stand, the backdrop and the
/// camera that sees them.
ShopManager& BuildShopStand(SceneObject& object);

} // namespace Orvanel
