#pragma once

namespace Orvanel {

class SceneObject;
class ShopPanel;

/// Builds the shop's screen, hidden. Its upper part is clear, for the stand to show through.
ShopPanel& BuildShopScreen(SceneObject& canvas);

} // namespace Orvanel
