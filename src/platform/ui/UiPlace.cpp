/*
 * Maps a rectangle's local units to screen pixels by an origin and two axes. Places are built from
 * the screen downwards, each child's from its parent's, with the clip and canvas scale passed on.
 * Hit tests go the other way, from a pixel back to local units.
 */
#include "platform/ui/UiPlace.h"

#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Orvanel {
namespace {

constexpr float LeastAreaScale = 1e-6f;
constexpr float UnscaledTolerance = 1e-4f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

UiPlace UiPlace::OfScreen() {
    const Vec2 screen = Screen::Current().Size();
    const float scale = Canvas::PixelsPerUnit();
    return {.Origin = screen * 0.5f,
            .AxisX = {scale, 0},
            .AxisY = {0, scale},
            .Bounds = {Canvas::Size() * -0.5f, Canvas::Size() * 0.5f},
            .Clip = {Vec2(0), screen},
            .CanvasScale = scale};
}

UiPlace UiPlace::OfChild(const SceneObject& child) const {
    const auto axisOf = [&](Vec3 axis) {
        // Scale is applied before rotation, so it acts along the child's own axes. Depth is
        // dropped, so a turn about a vertical axis shows as narrowing.
        const Vec3 inParent = child.LocalRotation() * (axis * child.LocalScale());
        return AxisX * inParent.x + AxisY * inParent.y;
    };
    UiPlace place = *this;
    place.Origin = ToPixels(Vec2(child.LocalPosition()));
    place.AxisX = axisOf(Axis::Right);
    place.AxisY = axisOf(Axis::Up);
    place.Bounds = child.LocalBounds();
    return place;
}

Box2 UiPlace::PixelBounds() const {
    const Vec2 center = ToPixels(Bounds.Center());
    // Sums how far both axes reach in x and y: 100 by 40 turned by 45 degrees reaches about 49.5
    // each way.
    const Vec2 reach = (glm::abs(AxisX) * Bounds.Size().x + glm::abs(AxisY) * Bounds.Size().y) * 0.5f;
    return {center - reach, center + reach};
}

bool UiPlace::IsCollapsed() const {
    // Written as a negation so that a NaN area counts as collapsed too.
    return !(std::abs(Cross(AxisX, AxisY)) > LeastAreaScale * CanvasScale * CanvasScale);
}

bool UiPlace::Contains(Vec2 pixel) const {
    const Vec2 offset = pixel - Origin;
    // Solves offset = AxisX * x + AxisY * y by Cramer's rule. The divisor is the area that
    // IsCollapsed tests, so a place should pass that test first.
    const Vec2 local = Vec2(Cross(offset, AxisY), Cross(AxisX, offset)) / Cross(AxisX, AxisY);
    return !Bounds.IsEmpty() && Clip.Contains(pixel) && Bounds.Contains(local);
}

Vec2 UiPlace::Snap(Vec2 local) const {
    const float distortion = std::abs(AxisX.x - CanvasScale) + std::abs(AxisY.y - CanvasScale) + std::abs(AxisX.y);
    if (distortion > UnscaledTolerance) {
        return local;
    }
    // Rounds to a whole pixel and converts back; the extra 0.01 keeps values just under a half,
    // such as 10.495, rounding up.
    return (glm::floor(ToPixels(local) + 0.51f) - Origin) / CanvasScale;
}

void UiPlace::ScaleAboutCenter(float factor) {
    // The origin need not be the centre, so it moves towards the centre by the same factor, which
    // leaves the centre where it was.
    Origin = Lerp(ToPixels(Bounds.Center()), Origin, factor);
    AxisX *= factor;
    AxisY *= factor;
}

} // namespace Orvanel
