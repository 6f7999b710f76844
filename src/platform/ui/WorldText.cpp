#include "platform/ui/WorldText.h"

#include "platform/graphics/Camera.h"
#include "platform/ui/draw/TextPainting.h"

namespace Orvanel {
namespace {

/// In canvas units. Close to the camera a text grows no further, and none ever has to shrink to fit.
constexpr float LargestFontSize = 400;
constexpr float AmpleRoom = 4000;

} // namespace

void WorldText::CopyTo(SceneObject& copy) const {
    WorldText& text = copy.Add<WorldText>();
    CopyTextTo(text);
    text.WorldCamera = WorldCamera;
}

void WorldText::DrawInWorld(UiPainter& painter) const {
    const Camera* camera = WorldCamera ? WorldCamera.Get() : Camera::Main();
    if (!camera) {
        return;
    }
    const CameraView view = camera->View();
    const Vec3 position = Object().Position();
    if (!view.Sees(Object().RenderLayer())) {
        return;
    }
    UiPlace place = UiPlace::OfScreen();
    place.Origin = Vec2(view.ToScreen(position));
    place.Bounds = {Vec2(-AmpleRoom), Vec2(AmpleRoom)};
    const float size = Style.Size * Object().Scale().y * view.PixelsPerUnit(position) / place.CanvasScale;
    PaintText(painter, place, *this, Style.Sized(std::min(size, LargestFontSize)).Aligned(TextAlign::Center));
}

} // namespace Orvanel
