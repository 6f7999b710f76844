/*
 * Packs pictures into pages, each cut into shelves from the top down and filled from left to
 * right. Add tries the pages in order and opens a new one when none has room. Pictures touch one
 * another, so a caller that needs a gutter has to include it.
 */
#include "platform/backend/gl/ui/TextureAtlas.h"

#include <algorithm>

namespace Orvanel {
namespace {

/// Shelves come in multiples of this height, so that pictures of about the same size share them.
constexpr int ShelfStep = 8;

} // namespace

TextureAtlas::Shelf* TextureAtlas::Page::ShelfFor(int width, int height) {
    for (Shelf& shelf : Shelves) {
        // A shelf of 48 takes heights from 25 to 48; lower pictures would waste too much of it.
        if (height <= shelf.Height && height + ShelfStep > shelf.Height * 2 / 3 &&
            shelf.Used + width <= Texture->Width()) {
            return &shelf;
        }
    }
    const int top = Shelves.empty() ? 0 : Shelves.back().Top + Shelves.back().Height;
    if (width > Texture->Width() || top + height > Texture->Height()) {
        return nullptr;
    }
    // A height of 20 makes a shelf of 24. The minimum stops the last shelf at the page's edge.
    Shelves.push_back({top, std::min((height + ShelfStep - 1) / ShelfStep * ShelfStep, Texture->Height() - top)});
    return &Shelves.back();
}

TextureAtlas::Slot TextureAtlas::Add(int width, int height, const void* pixels) {
    for (std::size_t index = 0;; ++index) {
        // A new page is at least as large as the picture, so the search ends here at the latest.
        if (index == m_Pages.size()) {
            m_Pages.push_back(
                {std::make_unique<GlTexture>(std::max(width, PageSize), std::max(height, PageSize), m_Format)});
        }
        Page& page = m_Pages[index];
        if (Shelf* shelf = page.ShelfFor(width, height)) {
            const int left = std::exchange(shelf->Used, shelf->Used + width);
            page.Texture->Update(left, shelf->Top, width, height, pixels);
            return {page.Texture.get(), Vec2(left, shelf->Top)};
        }
    }
}

// Slots on this texture must not be used afterwards.
void TextureAtlas::Drop(const GlTexture* texture) {
    std::erase_if(m_Pages, [texture](const Page& page) { return page.Texture.get() == texture; });
}

std::vector<const GlTexture*> TextureAtlas::Textures() const {
    std::vector<const GlTexture*> textures;
    for (const Page& page : m_Pages) {
        textures.push_back(page.Texture.get());
    }
    return textures;
}

} // namespace Orvanel
