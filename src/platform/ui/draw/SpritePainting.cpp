/*
 * Paints sprites as textured patches, from rasters sized by the place and the box to be filled. A
 * missing sprite becomes a plain fill, one without borders a single patch, and one with borders
 * nine slices whose edges keep their thickness while the middle stretches. FitSprite paints
 * nothing and only computes a box.
 */
#include "platform/ui/draw/SpritePainting.h"

#include "platform/base/Numbers.h"
#include "platform/ui/draw/SpriteStore.h"

#include <array>

namespace Orvanel {
namespace {

/// Up to this much enlargement a sprite keeps the raster of its resting size, so that no pulse or pop makes new ones.
constexpr float MostEnlargement = 1.3f;

// Past the limit an object gets twice the texels: at a canvas scale of 2, 2.5 pixels to the unit
// still give 2 texels, and 2.7 give 4.
float TexelsPerUnit(const UiPlace& place) {
    return place.CanvasScale * (place.PixelsPerUnit() > place.CanvasScale * MostEnlargement ? 2.0f : 1.0f);
}

SpriteRaster RasterOf(UiPainter& painter, const Sprite& sprite, float texelsWide) {
    return painter.Sprites().RasterOf(sprite, std::max(1, RoundHalfEven(texelsWide)));
}

void PaintStretched(UiPainter& painter, const UiPlace& place, const Sprite& sprite, const Box2& box, Color color,
                    std::span<const Cut> cuts) {
    const Vec2 zoom = box.Size() / sprite.Size();
    const SpriteRaster raster =
        RasterOf(painter, sprite, sprite.Size().x * std::max(zoom.x, zoom.y) * TexelsPerUnit(place));
    // Whole pixels wide and on a pixel corner, its texels meet the screen's pixels one to one.
    const float pixelsWide = box.Size().x * place.CanvasScale;
    // Both sides take the same factor, which keeps the proportions: a box 33.4 pixels wide is
    // painted 33 wide.
    const Vec2 size = box.Size() * (std::max(1.0f, std::nearbyint(pixelsWide)) / pixelsWide);
    const Vec2 topLeft = place.Snap(box.Center() + Vec2(-size.x, size.y) * 0.5f);
    const Box2 shown{topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
    painter.Paint(place, {shown, color, {UiFill::Kind::Picture, raster.Texture}, raster.Uv}, cuts);
}

/// The lines that cut a box into its nine slices, as the corners from bottom left to top right.
std::array<Vec2, 4> SliceLines(const Box2& box, const Insets& borders) {
    const Box2 inner = borders.Within(box);
    // When the borders overlap, this holds the lines in ascending order, and the middle slices
    // shrink to nothing.
    const Vec2 innerMin = glm::min(inner.Min, box.Max);
    return {box.Min, innerMin, glm::max(innerMin, inner.Max), box.Max};
}

void PaintSliced(UiPainter& painter, const UiPlace& place, const Sprite& sprite, const Box2& box, Color color,
                 std::span<const Cut> cuts) {
    // Borders that need more room than the box has make the whole raster smaller: a total of 60
    // across a box 45 wide gives 0.75. The floor of 1 avoids a division by zero.
    const Vec2 room = box.Size() / glm::max(sprite.Borders().Total(), 1.0f);
    const float shrink = std::min({1.0f, room.x, room.y});
    const float texelsPerUnit = TexelsPerUnit(place);
    const SpriteRaster raster = RasterOf(painter, sprite, sprite.Size().x * shrink * texelsPerUnit);
    const auto lines = SliceLines({place.Snap(box.Min), place.Snap(box.Max)}, raster.Borders * (1 / texelsPerUnit));
    const auto texels = SliceLines({Vec2(0), raster.Texels}, raster.Borders);

    const Patch whole{{Vec2(0), raster.Texels}, color, {UiFill::Kind::Picture, raster.Texture}, raster.Uv};
    if (raster.FlatCenter) {
        painter.Paint(place, {{lines[1], lines[2]}, *raster.FlatCenter * color}, cuts);
    }
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && raster.FlatCenter) {
                continue;
            }
            // Cropping in texel units yields the slice's uv; after that only the box is exchanged
            // for the one in the object's frame.
            Patch slice = whole.Cropped({{texels[column].x, texels[row].y}, {texels[column + 1].x, texels[row + 1].y}});
            slice.Box = {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            painter.Paint(place, slice, cuts);
        }
    }
}

} // namespace

void PaintSprite(UiPainter& painter, const UiPlace& place, const Sprite& sprite, const Box2& box, Color color,
                 std::span<const Cut> cuts) {
    if (box.IsEmpty() || color.A <= 0) {
        return;
    }
    if (!sprite) {
        painter.Paint(place, {box, color}, cuts);
    } else if (sprite.Borders() == Insets()) {
        PaintStretched(painter, place, sprite, box, color, cuts);
    } else {
        PaintSliced(painter, place, sprite, box, color, cuts);
    }
}

Box2 FitSprite(const Sprite& sprite, const Box2& room) {
    // A 20 by 20 sprite in a room of 100 by 50 zooms by 2.5 to 50 by 50; a pivot in the middle
    // then leaves 25 free on either side.
    const Vec2 zoom = room.Size() / sprite.Size();
    const Vec2 size = sprite.Size() * std::min(zoom.x, zoom.y);
    const Vec2 corner = room.Min + (room.Size() - size) * sprite.Pivot();
    return {corner, corner + size};
}

} // namespace Orvanel
