/*
 * Finds or makes the texture for a sprite at a given width. A sprite with pixels goes to a texture
 * of its own, halved until it suits the width; any other is rasterised from its SVG, framed and
 * put into the atlas, then remembered by hash and width. Each atlas lookup marks its page as used,
 * and BeginFrame reads those marks to choose which pages to free before clearing them for the next
 * frame.
 */
#include "platform/backend/gl/ui/SpriteTextures.h"

#include "platform/backend/sdl/SvgRaster.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

#include <span>

namespace Orvanel {
namespace {

constexpr float LongestSide = 2040;
/// Texels to a pixel beyond which linear filtering would skip some.
constexpr float MostMinification = 1.8f;

/// Each texel is the mean of a square of the bitmap's, weighted by their alpha.
Bitmap Reduced(const Bitmap& bitmap, int factor) {
    Bitmap reduced(std::max(1, bitmap.Width() / factor), std::max(1, bitmap.Height() / factor));
    // A bitmap can be smaller than the square: 64 by 3 with a factor of 4 gives 16 by 1, averaged
    // over three rows.
    const int rows = std::min(factor, bitmap.Height());
    const int columns = std::min(factor, bitmap.Width());
    for (int y = 0; y < reduced.Height(); ++y) {
        for (int x = 0; x < reduced.Width(); ++x) {
            Vec4 sum(0);
            for (int row = 0; row < rows; ++row) {
                for (const Bitmap::Pixel& pixel :
                     std::span(&bitmap.At(x * factor, y * factor + row), static_cast<std::size_t>(columns))) {
                    // Never quite weightless, so that clear texels keep the colour that filtering blends towards.
                    const float weight = pixel.A + 0.01f;
                    sum += Vec4(pixel.R, pixel.G, pixel.B, 1) * weight;
                }
            }
            // One opaque red texel among three clear black ones gives red 255 and alpha 64. The
            // added quarter keeps a mean that rounding left just under a whole number from being
            // cut to the one below.
            const Vec4 mean = Vec4(Vec3(sum) / sum.w, sum.w / static_cast<float>(rows * columns)) + 0.25f;
            const auto byte = [](float channel) { return static_cast<std::uint8_t>(channel); };
            reduced.At(x, y) = {byte(mean.x), byte(mean.y), byte(mean.z), byte(mean.w)};
        }
    }
    return reduced;
}

/// The bitmap with its outermost texels repeated all round, so that filtering never reads a neighbour in the atlas.
Bitmap WithGutter(const Bitmap& bitmap) {
    Bitmap framed(bitmap.Width() + 2, bitmap.Height() + 2);
    for (int y = 0; y < framed.Height(); ++y) {
        // For a bitmap 3 high, the framed rows take rows 0, 0, 1, 2, 2. The bitmap must not be
        // empty.
        const Bitmap::Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.Height() - 1));
        std::copy_n(row, bitmap.Width(), &framed.At(1, y));
        framed.At(0, y) = row[0];
        framed.At(framed.Width() - 1, y) = row[bitmap.Width() - 1];
    }
    return framed;
}

// Rounded down so that the borders run between texels, where FlatCenterOf can cut exactly.
Insets WholeTexels(const Insets& borders) {
    return {std::floor(borders.Left), std::floor(borders.Bottom), std::floor(borders.Right), std::floor(borders.Top)};
}

// Gives the one colour that fills the area within the borders, or nothing if there are no borders,
// no area or more than one colour.
std::optional<Color> FlatCenterOf(const Bitmap& bitmap, const Insets& borders) {
    const int left = Truncate(borders.Left);
    const int top = Truncate(borders.Top);
    const int right = bitmap.Width() - Truncate(borders.Right);
    const int bottom = bitmap.Height() - Truncate(borders.Bottom);
    if (borders == Insets() || left >= right || top >= bottom) {
        return std::nullopt;
    }
    const Bitmap::Pixel first = bitmap.At(left, top);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Two fully clear texels count as equal, whatever colour they carry.
            if (const Bitmap::Pixel pixel = bitmap.At(x, y); pixel != first && (pixel.A != 0 || first.A != 0)) {
                return std::nullopt;
            }
        }
    }
    const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / Bitmap::Full; };
    return Color{share(first.R), share(first.G), share(first.B), share(first.A)};
}

} // namespace

void SpriteTextures::BeginFrame(Vec2 screenSize) {
    m_Bitmaps.Sweep();
    // A new width empties the set first, so every page and raster goes. A change of height alone
    // does not.
    if (std::exchange(m_ScreenSize, screenSize).x != screenSize.x) {
        m_PagesInUse.clear();
        DropUnusedPages();
    } else if (PageCount() > PageBudget) {
        DropUnusedPages();
    }
    m_PagesInUse.clear();
}

SpriteRaster SpriteTextures::RasterOf(const Sprite& sprite, int width) {
    if (sprite.Pixels()) {
        return RasterOf(sprite.Pixels(), width);
    }
    // Limits the height as well: a sprite of 100 by 400 gets at most 510 texels across, and so
    // 2040 down.
    const float widest = LongestSide * std::min(1.0f, sprite.Size().x / sprite.Size().y);
    // The limited width is the key, so all requests beyond the limit share one raster.
    const std::pair key(sprite.Hash(), std::max(1, std::min(width, Truncate(widest))));
    auto known = m_Rasters.find(key);
    if (known == m_Rasters.end()) {
        known = m_Rasters.emplace(key, Rasterise(sprite, key.second)).first;
    }
    // Marked on a hit too, or a page still being shown could be freed.
    m_PagesInUse.insert(known->second.Texture);
    return known->second;
}

SpriteRaster SpriteTextures::RasterOf(const std::shared_ptr<const Bitmap>& bitmap, int width) {
    int halvings = 0;
    // A bitmap 1000 wide shown at 200 may have up to 360 texels, so it is halved twice, to 250.
    while (static_cast<float>(bitmap->Width() >> halvings) > static_cast<float>(width) * MostMinification) {
        ++halvings;
    }
    BitmapTextures& textures = m_Bitmaps.Of(bitmap);
    if (!textures.contains(halvings)) {
        textures.emplace(halvings, halvings == 0 ? GlTexture(*bitmap) : GlTexture(Reduced(*bitmap, 1 << halvings)));
    }
    const GlTexture& texture = textures.at(halvings);
    // Bottom left first, then top right; v is 1 at the bottom because the top row is stored first.
    // The pointer stays good as the map grows, since its entries do not move.
    return {&texture, {{0, 1}, {1, 0}}, Vec2(texture.Width(), texture.Height())};
}

SpriteRaster SpriteTextures::Rasterise(const Sprite& sprite, int width) {
    Bitmap bitmap = RasteriseSvg(sprite.Svg(), width);
    if (bitmap.Empty()) {
        Log::Warning("A picture could not be drawn: {}", sprite.Svg().substr(0, sprite.Svg().find('\n')));
        // One clear texel stands in and is remembered like any raster, so the warning is not
        // repeated at each lookup.
        bitmap = Bitmap(1, 1);
    }
    const Bitmap framed = WithGutter(bitmap);
    TextureAtlas::Slot slot = m_Atlas.Add(framed.Width(), framed.Height(), framed.Pixels().data());
    // Steps over the gutter to the picture itself.
    slot.Corner += 1.0f;

    const float zoom = static_cast<float>(width) / sprite.Size().x;
    // A sprite of 30 by 20 at width 100 is 66.67 texels high. The minimum keeps that from reaching
    // past the bitmap's last row.
    const Vec2 texels = glm::min(sprite.Size() * zoom, Vec2(bitmap.Width(), bitmap.Height()));
    const Insets borders = WholeTexels(sprite.Borders() * zoom);
    return {slot.Texture,
            {slot.UvAt({0, texels.y}), slot.UvAt({texels.x, 0})},
            texels,
            borders,
            FlatCenterOf(bitmap, borders)};
}

void SpriteTextures::DropUnusedPages() {
    // Rasters go before their pages, since they point to the textures.
    std::erase_if(m_Rasters, [this](const auto& entry) { return !m_PagesInUse.contains(entry.second.Texture); });
    for (const GlTexture* page : m_Atlas.Textures()) {
        if (!m_PagesInUse.contains(page)) {
            m_Atlas.Drop(page);
        }
    }
}

} // namespace Orvanel
