#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/ui/Insets.h"

#include <memory>
#include <string>
#include <string_view>

namespace Orvanel {

/// A picture for an Image: vector art, which is rasterised at the size it is shown, or a bitmap. It is cheap to copy,
/// and empty unless made by one of the functions below.
///
/// Vector art may use paths, basic shapes, strokes and gradients (best in `userSpaceOnUse`), and needs a `viewBox`.
/// Its `borders` are the rims that a sliced image does not stretch; a unit of the view box is then a canvas unit.
class Sprite final {
public:
    Sprite() = default;

    /// The file assets/art/NAME.svg. A missing or unusable one is a StartupError.
    static Sprite Load(std::string_view name, Insets borders = {});
    static Sprite FromSvg(std::string svg, Insets borders = {});
    /// Empty for a missing or empty bitmap. The pivot is the point that an image keeps in place when it leaves room
    /// around the sprite.
    static Sprite FromBitmap(std::shared_ptr<const Bitmap> bitmap, Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = 100);

    explicit operator bool() const { return m_Source != nullptr; }
    /// The same art with the same borders, or the same bitmap.
    bool operator==(const Sprite& other) const;

    // These need a sprite that is not empty.

    /// The view box, or the bitmap's pixels over its pixels per unit.
    Vec2 Size() const { return m_Source->Size; }
    Vec2 Pivot() const { return m_Source->Pivot; }
    const Insets& Borders() const { return m_Source->Borders; }
    /// None for vector art.
    const std::shared_ptr<const Bitmap>& Pixels() const { return m_Source->Pixels; }
    const std::string& Svg() const { return m_Source->Svg; }
    /// The same for equal vector art.
    std::size_t Hash() const { return m_Source->Hash; }

private:
    struct Source {
        Vec2 Size{0};
        Vec2 Pivot{0.5f};
        Insets Borders;
        std::shared_ptr<const Bitmap> Pixels;
        std::string Svg;
        std::size_t Hash = 0;
    };

    explicit Sprite(Source source) : m_Source(std::make_shared<const Source>(std::move(source))) {}
    static Sprite Parse(std::string svg, Insets borders, std::string_view origin);

    std::shared_ptr<const Source> m_Source;
};

} // namespace Orvanel
