#pragma once

#include "platform/backend/gl/GpuCache.h"
#include "platform/backend/gl/ui/TextureAtlas.h"
#include "platform/ui/draw/SpriteStore.h"

#include <map>
#include <set>

namespace Orvanel {

/// The textures of sprites. Vector art is rasterised into an atlas once for each size that it is shown in; a bitmap has
/// a texture of its own for as long as it lives.
class SpriteTextures final : public SpriteStore {
public:
    /// With more atlas pages than this, those that the last frame did not use are freed.
    static constexpr int PageBudget = 8;

    /// Frees what is no longer needed. Call it before a frame is painted.
    void BeginFrame(Vec2 screenSize);
    SpriteRaster RasterOf(const Sprite& sprite, int width) override;
    int PageCount() const { return m_Atlas.PageCount(); }

private:
    /// By how often the bitmap was halved.
    using BitmapTextures = std::map<int, GlTexture>;

    SpriteRaster RasterOf(const std::shared_ptr<const Bitmap>& bitmap, int width);
    SpriteRaster Rasterise(const Sprite& sprite, int width);
    void DropUnusedPages();

    TextureAtlas m_Atlas{GlTexture::Format::Rgba8};
    /// By the sprite's hash and the width.
    std::map<std::pair<std::size_t, int>, SpriteRaster> m_Rasters;
    std::set<const GlTexture*> m_PagesInUse;
    Vec2 m_ScreenSize{0};
    GpuCache<const Bitmap, BitmapTextures> m_Bitmaps;
};

} // namespace Orvanel
