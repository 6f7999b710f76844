/*
 * Turns pointer input on the drag area into rotation of the shop's preview. Pressing sets a flag
 * on the ShopManager that pauses its own turning, dragging adds degrees, and releasing lets the
 * turning resume.
 */
#include "collections/shop/ShopDummyRotator.h"

#include "collections/shop/ShopManager.h"
#include "platform/ui/DragArea.h"

namespace Orvanel {
namespace {

/// Negative, so that the model's near side follows the pointer.
constexpr float DegreesPerPixel = -0.5f;

} // namespace

void ShopDummyRotator::OnCreate() {
    const Handle<DragArea> area = Object().Get<DragArea>();
    area->Dragged.Subscribe(this, &ShopDummyRotator::OnDrag);
    area->PointerDown.Subscribe(this, &ShopDummyRotator::OnPointerDown);
    area->PointerUp.Subscribe(this, &ShopDummyRotator::OnPointerUp);
}

void ShopDummyRotator::OnDrag(Vec2 pixels) {
    // A drag of +100 pixels in x gives -50 degrees; y is ignored.
    ShopManager::Instance()->TurnPreview(DegreesPerPixel * pixels.x);
}

void ShopDummyRotator::OnPointerDown() {
    ShopManager::Instance()->MouseDownOnDummyArea = true;
}

void ShopDummyRotator::OnPointerUp() {
    ShopManager::Instance()->MouseDownOnDummyArea = false;
}

} // namespace Orvanel
