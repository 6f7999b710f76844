#pragma once

#include "platform/base/Color.h"
#include "platform/ui/Sprite.h"

#include <optional>

namespace Orvanel {

class GlTexture;

/// A sprite as texels.
struct SpriteRaster {
    const GlTexture* Texture = nullptr;
    /// At the sprite's bottom left (Min) and top right (Max).
    Box2 Uv;
    Vec2 Texels{0};
    /// In whole texels.
    Insets Borders;
    /// Set when all within the borders is one colour, which can then be drawn without the texture, or not at all.
    std::optional<Color> FlatCenter;
};

/// Turns sprites into textures and keeps them while they are in use.
class SpriteStore {
public:
    virtual ~SpriteStore() = default;
    /// Vector art comes `width` texels wide, a bitmap not much wider. Valid until the next frame is drawn.
    virtual SpriteRaster RasterOf(const Sprite& sprite, int width) = 0;
};

} // namespace Orvanel
