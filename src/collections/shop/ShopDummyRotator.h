#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Orvanel {

/// Lets the player hold and turn the previewed accessory through the DragArea on its object.
class ShopDummyRotator final : public Component {
public:
    void OnDrag(Vec2 pixels);
    void OnPointerDown();
    void OnPointerUp();

private:
    void OnCreate() override;
};

} // namespace Orvanel
