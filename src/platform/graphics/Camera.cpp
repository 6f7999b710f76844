/*
 * Turns a camera's lens and placement into a projection, and a pixel back into a ray. FreeArea
 * finds what the insets leave; View fits the field of view into it and centres the picture there.
 * ScreenRay undoes the same mapping, so the two must change together.
 */
#include "platform/graphics/Camera.h"

#include "platform/graphics/GraphicsDevice.h"
#include "platform/scene/Screen.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Orvanel {
namespace {

constexpr float CanvasWidth = 1080.0f;
/// However squat the window, the insets leave this share of its height free.
constexpr float LeastFreeHeight = 0.25f;

/// The part of the picture between the insets, in pixels.
Box2 FreeArea(const Lens& lens, Vec2 size) {
    const float insets = (lens.TopInset + lens.BottomInset) * size.x / CanvasWidth;
    const float room = size.y * (1.0f - LeastFreeHeight);
    // Insets that are too tall shrink together: at 1080 by 400 pixels with insets of 200 each, 400
    // exceeds the room of 300, the factor is 0.75, and heights 150 to 250 stay free.
    const float pixelsPerUnit = size.x / CanvasWidth * (insets > room ? room / insets : 1.0f);
    return {{0.0f, lens.BottomInset * pixelsPerUnit}, {size.x, size.y - lens.TopInset * pixelsPerUnit}};
}

/// `scale` and `centre` are in clip space.
Mat4 Projection(const Lens& lens, bool orthographic, Vec2 scale, Vec2 centre) {
    const float depth = lens.Far - lens.Near;
    const float middle = (lens.Far + lens.Near) / depth;
    const Vec4 x{scale.x, 0.0f, 0.0f, 0.0f};
    const Vec4 y{0.0f, scale.y, 0.0f, 0.0f};
    if (orthographic) {
        return {x, y, {0.0f, 0.0f, 2.0f / depth, 0.0f}, {centre, -middle, 1.0f}};
    }
    // Here w becomes the depth, so the centre sits in the z column to survive the division by w;
    // Near maps to -1 and Far to 1.
    return {x, y, {centre, middle, 1.0f}, {0.0f, 0.0f, -2.0f * lens.Far * lens.Near / depth, 0.0f}};
}

} // namespace

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(AllShown(), [](const Camera* camera) { return !camera->Target; });
    return found == AllShown().end() ? nullptr : *found;
}

CameraView Camera::View() const {
    const Vec2 size = Target ? Vec2(Target->Width, Target->Height) : Screen::Current().Size();
    const Box2 free = FreeArea(Lens, size);
    const float halfSpan = Orthographic ? OrthographicSize : std::tan(Radians(Lens.FieldOfView) / 2.0f);
    // The shorter free side spans the whole field: 1080 free pixels at an orthographic size of 5
    // give 108 pixels a unit.
    const float zoom = std::min(free.Size().x, free.Size().y) / 2.0f / halfSpan;
    const Mat4 projection = Projection(Lens, Orthographic, 2.0f * zoom / size, 2.0f * free.Center() / size - 1.0f);
    const Quat rotation = Object().Rotation();
    return {.Eye = Object().Position(),
            .Forward = rotation * Axis::Forward,
            .EyeRelativeToClip = projection * glm::mat4_cast(glm::conjugate(rotation)),
            .Size = size,
            .Zoom = zoom,
            .LayerMask = Lens.LayerMask,
            .ClearColor = ClearColor,
            .Orthographic = Orthographic,
            .IsPhoto = Target.has_value()};
}

Ray Camera::ScreenRay(Vec2 pixel) const {
    const CameraView view = View();
    // The pixel's offset in world units at a distance of one: it shifts the origin of an
    // orthographic ray but tilts a perspective one.
    const Vec3 aside = Object().Rotation() * Vec3((pixel - FreeArea(Lens, view.Size).Center()) / view.Zoom, 0.0f);
    return Orthographic ? Ray{view.Eye + aside, view.Forward} : Ray{view.Eye, glm::normalize(view.Forward + aside)};
}

Bitmap16 Camera::RenderToTarget() const {
    GraphicsDevice* device = GraphicsDevice::Current();
    return device && Target ? Widen(device->RenderToBitmap(View())) : Bitmap16();
}

} // namespace Orvanel
