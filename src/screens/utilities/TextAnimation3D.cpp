/*
 * Shows a text in the world that rises for a second, turned to the camera on each frame, and then
 * destroys its own object.
 */
#include "screens/utilities/TextAnimation3D.h"

#include "core/CameraManager.h"
#include "platform/animation/Animate.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/WorldText.h"

namespace Orvanel {
namespace {

constexpr float RiseSeconds = 1;

} // namespace

void TextAnimation3D::Load(std::string text, float upMultiplier, float yMove) {
    Text->SetText(std::move(text));
    // Lifted first, as the rise below starts from the resulting height.
    Object().SetLocalPosition(Object().LocalPosition() + Axis::Up * upMultiplier);
    Animate::PositionY(Object(), Object().Position().y + yMove, RiseSeconds).OnComplete([this] { Clear(); });
}

void TextAnimation3D::Clear() {
    Object().Destroy();
}

void TextAnimation3D::OnCreate() {
    Text->WorldCamera = CameraManager::Instance()->MainCamera;
}

void TextAnimation3D::OnFrame() {
    // Looks along the line from the camera to the text, so its forward axis points away from the
    // viewer.
    Object().SetRotation(LookRotation(Object().Position() - Text->WorldCamera->Object().Position()));
}

} // namespace Orvanel
