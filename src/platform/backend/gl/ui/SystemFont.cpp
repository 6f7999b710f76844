/*
 * Makes glyphs from two installed typefaces, at one size, as distance fields in an atlas. The
 * constructor starts FreeType, finds both faces through fontconfig and renders printable ASCII;
 * GlyphOf renders other characters on first request and remembers them. Measures leave here in
 * ems, so a glyph can be scaled to whatever size is wanted.
 */
#include "platform/backend/gl/ui/SystemFont.h"

#include "platform/backend/gl/ui/DistanceField.h"
#include "platform/base/StartupError.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <string>

namespace Orvanel {
namespace {

constexpr int TexelsPerEm = 64;
// Cut to whole texels, because DistanceField uses it as a margin too.
constexpr int ReachTexels = static_cast<int>(Font::Reach * TexelsPerEm);
/// FreeType counts in 64ths of a texel.
constexpr float SubTexels = 64;
/// The Chinese face comes in one light weight; this much, in ems, brings its strokes near the Latin ones.
constexpr float ChineseEmboldening = 0.012f;

struct Typeface {
    const char* Family;
    const char* Style;
    const char* Package;
};

constexpr Typeface Latin{"Quicksand", "Bold", "fonts-quicksand"};
constexpr Typeface Chinese{"WenQuanYi Micro Hei", "Regular", "fonts-wqy-microhei"};

// The deleter is not called for null, so a failed fontconfig call needs no special care on
// cleanup.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

const FcChar8* AsFontconfigText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

/// Lists the installed fonts rather than asking for a match, which would answer with some other typeface.
FT_Face Open(FT_Library library, FcConfig* config, const Typeface& typeface) {
    const Owned<FcPattern> wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, AsFontconfigText(typeface.Family));
    FcPatternAddString(wanted.get(), FC_STYLE, AsFontconfigText(typeface.Style));
    const Owned<FcObjectSet> details(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr), FcObjectSetDestroy);
    const Owned<FcFontSet> fonts(FcFontList(config, wanted.get(), details.get()), FcFontSetDestroy);

    // Points into the pattern that `fonts` owns, so it is not freed here.
    FcChar8* file = nullptr;
    int index = 0;
    FT_Face face = nullptr;
    // The count is checked before the first entry is read. The index picks a face out of a file
    // that holds several.
    if (!fonts || fonts->nfont == 0 || FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetInteger(fonts->fonts[0], FC_INDEX, 0, &index) != FcResultMatch ||
        FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) != 0) {
        throw StartupError(std::string("the font ") + typeface.Family + " is missing: install the package " +
                           typeface.Package);
    }
    // A width of 0 means the same as the height, so an em is 64 texels both ways.
    FT_Set_Pixel_Sizes(face, 0, TexelsPerEm);
    return face;
}

} // namespace

void SystemFont::LibraryDeleter::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

SystemFont::SystemFont() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw StartupError("FreeType could not be started");
    }
    // Handed over before the faces are opened: if Open throws, the library is still released.
    m_Library.reset(library);

    const Owned<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    m_Latin = Open(library, config.get(), Latin);
    m_Chinese = Open(library, config.get(), Chinese);
    // Render needs both faces, so this comes last.
    for (char32_t character = ' '; character <= '~'; ++character) {
        m_Glyphs.emplace(character, Render(character));
    }
}

const Glyph& SystemFont::GlyphOf(char32_t character) {
    const auto known = m_Glyphs.find(character);
    // References into the map survive its growth, so a returned glyph stays valid. A character
    // that failed to load is remembered as an empty glyph and not tried again.
    return known != m_Glyphs.end() ? known->second : m_Glyphs.emplace(character, Render(character)).first->second;
}

Glyph SystemFont::Render(char32_t character) {
    // Index 0 means that the face lacks the character. If both lack it, the Chinese face supplies
    // its missing-character glyph.
    FT_Face face = FT_Get_Char_Index(m_Latin, character) != 0 ? m_Latin : m_Chinese;
    // Unhinted, since one field serves all sizes. Embedded bitmaps are refused because only an
    // outline can be traced.
    if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    FT_GlyphSlot slot = face->glyph;
    Glyph glyph{.Advance = static_cast<float>(slot->advance.x) / SubTexels / TexelsPerEm};
    if (face == m_Chinese) {
        // 0.012 * 64 * 64 is cut to 49, about three quarters of a texel. The advance grows along
        // with the strokes.
        FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(ChineseEmboldening * TexelsPerEm * SubTexels));
        glyph.Advance += ChineseEmboldening;
    }
    // A space, for one, has an advance but nothing to draw.
    if (slot->outline.n_points == 0) {
        return glyph;
    }

    const DistanceField field = DistanceField::Of(m_Library.get(), slot->outline, ReachTexels);
    const TextureAtlas::Slot stored = m_Atlas.Add(field.Width, field.Height, field.Texels.data());
    const Vec2 size(field.Width, field.Height);
    // The corner is bottom left and the bounds include the margin, so they match the whole stored
    // field.
    glyph.Bounds = {field.Corner / float{TexelsPerEm}, (field.Corner + size) / float{TexelsPerEm}};
    glyph.Texture = stored.Texture;
    glyph.Uv = {stored.UvAt({0, size.y}), stored.UvAt({size.x, 0})};
    return glyph;
}

} // namespace Orvanel
