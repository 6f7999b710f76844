#pragma once

#include "platform/backend/gl/GlTexture.h"
#include "platform/base/Math.h"

#include <memory>
#include <optional>
#include <vector>

namespace Orvanel {

/// Many small pictures on a few textures, so that they can be drawn together. Pictures stand on shelves of like height.
class TextureAtlas final {
public:
    static constexpr int PageSize = 1024;

    struct Slot {
        const GlTexture* Texture = nullptr;
        /// The picture's first texel: its top left.
        Vec2 Corner{0};

        /// For a point in texels from the picture's top left.
        Vec2 UvAt(Vec2 texel) const { return (Corner + texel) / Vec2(Texture->Width(), Texture->Height()); }
    };

    explicit TextureAtlas(GlTexture::Format format) : m_Format(format) {}

    /// A picture too large for a page gets a page of its own size.
    Slot Add(int width, int height, const void* pixels);
    int PageCount() const { return static_cast<int>(m_Pages.size()); }
    /// Frees a texture with every picture on it.
    void Drop(const GlTexture* texture);
    std::vector<const GlTexture*> Textures() const;

private:
    struct Shelf {
        int Top = 0;
        int Height = 0;
        int Used = 0;
    };

    struct Page {
        std::unique_ptr<GlTexture> Texture;
        std::vector<Shelf> Shelves;

        Shelf* ShelfFor(int width, int height);
    };

    GlTexture::Format m_Format;
    std::vector<Page> m_Pages;
};

} // namespace Orvanel
