#include "platform/ui/WorldText.h"

#include "platform/graphics/Camera.h"
#include "platform/ui/draw/TextPainting.h"

namespace Orvanel {
namespace {

/// In canvas units. Close to the camera a text grows no further, and none ever has to shrink to fit.
constexpr float LargestFontSize = 400;
constexpr float AmpleRoom = 4000;
/// In ems, with its share of the outline.
constexpr float AmpleGlyphWidth = 0.68f;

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
    place.Bounds = {Vec2(-AmpleRoom), Vec2(AmpleRoom)};
    const float size = Style.Size * Object().Scale().y * view.PixelsPerUnit(position) / place.CanvasScale;
    const float fontSize = std::min(size, LargestFontSize);
    const float halfWidth = AmpleGlyphWidth * fontSize * place.CanvasScale * static_cast<float>(Value().size()) / 2;
    place.Origin = Vec2(view.ToScreen(position));
    place.Origin.x = std::min(std::max(place.Origin.x, halfWidth), place.Clip.Max.x - halfWidth);
    PaintText(painter, place, *this, Style.Sized(fontSize).Aligned(TextAlign::Center));
}

} // namespace Orvanel
