#pragma once

#include "platform/backend/gl/ui/TextureAtlas.h"
#include "platform/ui/draw/Font.h"

#include <unordered_map>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Orvanel {

/// Quicksand Bold, with WenQuanYi Micro Hei for what it lacks. Each character is rendered once, whatever sizes it
/// appears in: ASCII at the start, the others when first shown.
class SystemFont final : public Font {
public:
    /// A typeface that is not installed is a StartupError.
    SystemFont();

    const Glyph& GlyphOf(char32_t character) override;

private:
    struct LibraryDeleter {
        void operator()(FT_LibraryRec_* library) const;
    };

    Glyph Render(char32_t character);

    /// Owns the faces too.
    std::unique_ptr<FT_LibraryRec_, LibraryDeleter> m_Library;
    FT_FaceRec_* m_Latin = nullptr;
    FT_FaceRec_* m_Chinese = nullptr;
    TextureAtlas m_Atlas{GlTexture::Format::Red8};
    std::unordered_map<char32_t, Glyph> m_Glyphs;
};

} // namespace Orvanel
