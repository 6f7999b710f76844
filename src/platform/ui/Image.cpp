/*
 * Paints a sprite or plain rectangle, whole or in part. The fill amount chooses the cuts handed to
 * the sprite painter: none when full, one for a horizontal fill, a wedge of two for a radial one.
 */
#include "platform/ui/Image.h"

#include "platform/ui/draw/SpritePainting.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Orvanel {
namespace {

/// What lies between two hands of a clock, at most half a turn apart.
std::array<Cut, 2> Wedge(Vec2 center, float fromTurns, float toTurns) {
    const auto clockwiseOf = [](float turns) { return Vec2(std::cos(turns * 2 * Pi), -std::sin(turns * 2 * Pi)); };
    return {Cut{center, clockwiseOf(fromTurns)}, Cut{center, -clockwiseOf(toTurns)}};
}

} // namespace

void Image::SetFillAmount(float amount) {
    // The comparison also turns a NaN into 0, so Draw can test for exactly 0 and 1.
    m_FillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;
}

void Image::Draw(UiPainter& painter, const UiPlace& place) const {
    if (m_FillAmount == 0 || place.PixelBounds().Intersection(place.Clip).IsEmpty()) {
        return;
    }
    const bool isFitted = KeepAspect && m_Sprite && m_Sprite.Borders() == Insets();
    const Box2 box = isFitted ? FitSprite(m_Sprite, place.Bounds) : place.Bounds;
    const auto paint = [&](std::span<const Cut> cuts) { PaintSprite(painter, place, m_Sprite, box, Color(), cuts); };

    if (m_FillAmount == 1) {
        paint({});
    } else if (Fill == FillMode::Horizontal) {
        paint(std::array{Cut{Lerp(box.Min, box.Max, m_FillAmount), {-1, 0}}});
    } else {
        // Two cuts can bound at most half a turn, so a larger share takes two wedges: 0.75 paints
        // 0 to 0.5, then 0.5 to 0.75.
        paint(Wedge(box.Center(), 0, std::min(m_FillAmount, 0.5f)));
        if (m_FillAmount > 0.5f) {
            paint(Wedge(box.Center(), 0.5f, m_FillAmount));
        }
    }
}

void Image::CopyTo(SceneObject& copy) const {
    Image& image = copy.Add<Image>(m_Sprite);
    CopyLookTo(image);
    image.KeepAspect = KeepAspect;
    image.Fill = Fill;
    image.m_FillAmount = m_FillAmount;
}

} // namespace Orvanel
