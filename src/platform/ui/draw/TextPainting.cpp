/*
 * Sets a text once and then paints it in layers. Typesetting measures symbols into pieces and
 * cells, lets TextLayout choose the lines and the font size, and gives each piece its pen.
 * PaintText then paints the pictures and, over them, the glyphs up to three times from the same
 * pens: as shadow, as outline and as letters.
 */
#include "platform/ui/draw/TextPainting.h"

#include "platform/base/Numbers.h"
#include "platform/ui/draw/Font.h"
#include "platform/ui/draw/RichText.h"
#include "platform/ui/draw/SpritePainting.h"
#include "platform/ui/draw/TextLayout.h"

namespace Orvanel {
namespace {

// In ems.
/// Capitals, digits and Chinese characters all have their middle about this far above the baseline.
constexpr float BaselineDrop = 0.355f;
constexpr float HeavyGrowth = 0.018f;
// Must stay below Font::Reach, or no field would be left for the edge to fade in.
constexpr float MostGrowth = 0.15f;
constexpr float InlinePictureSize = TextLayout::LineHeight;
constexpr float InlinePictureGap = 0.08f;
constexpr float LeadingIconGap = 0.18f;

/// Below this many pixels to the em a baseline between two pixel rows would blur the text.
constexpr float SmallText = 26;

/// A character or a picture, and where its pen stands on the middle of its line.
struct Piece {
    // Both pointers are null for an empty sprite, which still takes up its width.
    const Orvanel::Glyph* Glyph = nullptr;
    const Sprite* Picture = nullptr;
    float PictureSize = InlinePictureSize;
    float PictureGap = 0;
    bool IsTinted = false;
    Vec2 Pen{0};
};

// Keeps references to the painter and the place and pointers into the text's sprites, so all of
// these must outlive it.
class Typesetting final {
public:
    Typesetting(UiPainter& painter, const UiPlace& place, const Text& text, const TextStyle& style)
        : m_Painter(painter), m_Place(place), m_Growth(style.Weight == FontWeight::Heavy ? HeavyGrowth : 0) {
        std::vector<Piece> pieces;
        std::vector<TextCell> cells;
        Measure(text, style, pieces, cells);
        const TextLayout layout = TextLayout::Fit(cells, style, place.Bounds);
        m_Size = layout.FontSize;
        m_Pieces.reserve(pieces.size());
        for (const TextLayout::Line& line : layout.Lines) {
            Vec2 pen = Sharpened(line.Start);
            for (std::size_t index = line.First; index < line.End; ++index) {
                m_Pieces.emplace_back(pieces[index]).Pen = pen;
                pen.x += cells[index].Advance * m_Size;
            }
        }
    }

    /// `outline` and `drop` are in ems.
    void PaintGlyphs(Color color, float outline, float drop) const {
        const float growth = std::min(m_Growth + outline, MostGrowth);
        // The edge fades over one pixel, but never beyond the field, or a tiny text would show as boxes.
        const float fade = std::min(1 / (m_Size * m_Place.PixelsPerUnit()), 2 * (Font::Reach - growth));
        // Puts a coverage of one half at `growth` outside the outline. With 40 pixels to the em
        // and no growth, fade is 0.025 and edge is (15, -7), so a sample of 0.5 gives 7.5 - 7 =
        // 0.5.
        const Vec2 edge(2 * Font::Reach / fade, 0.5f + (growth - Font::Reach) / fade);
        // The field's margin where coverage has already reached 0 is cut off. The cap on fade
        // keeps it from going negative.
        const Insets blank = Insets::All((Font::Reach - growth - fade * 0.5f) * m_Size);
        for (const Piece& piece : m_Pieces) {
            if (const Glyph* glyph = piece.Glyph; glyph && glyph->Texture) {
                // The shift by m_Growth takes up half of the extra spacing from Measure, so a
                // heavier letter stays centred in its advance.
                const Vec2 origin = piece.Pen + Vec2(m_Growth, -BaselineDrop - drop) * m_Size;
                const Box2 field{origin + glyph->Bounds.Min * m_Size, origin + glyph->Bounds.Max * m_Size};
                const Patch patch{field, color, {UiFill::Kind::Glyphs, glyph->Texture}, glyph->Uv, edge};
                m_Painter.Paint(m_Place, patch.Cropped(blank.Within(field)));
            }
        }
    }

    void PaintPictures(Color textColor) const {
        for (const Piece& piece : m_Pieces) {
            if (piece.Picture) {
                const Vec2 corner = piece.Pen + Vec2(piece.PictureGap, -piece.PictureSize * 0.5f) * m_Size;
                const Box2 box = FitSprite(*piece.Picture, {corner, corner + piece.PictureSize * m_Size});
                const Color color = piece.IsTinted ? textColor : Colors::White.WithAlpha(textColor.A);
                PaintSprite(m_Painter, m_Place, *piece.Picture, box, color);
            }
        }
    }

private:
    void Measure(const Text& text, const TextStyle& style, std::vector<Piece>& pieces,
                 std::vector<TextCell>& cells) const {
        if (text.LeadingIcon) {
            // An icon may be taller than a line if the bounds allow it: a height of 60 at size 24
            // gives up to 2.5 ems.
            const float roomy = std::max(InlinePictureSize, m_Place.Bounds.Size().y / style.Size);
            const float size = std::min(text.LeadingIconSize, roomy);
            pieces.push_back({.Picture = &text.LeadingIcon, .PictureSize = size});
            cells.push_back({.Advance = size + (text.Value().empty() ? 0 : LeadingIconGap)});
        }
        // Outlined letters stand a little apart, so that the outline shows between them.
        const float spacing = 2 * m_Growth + style.Outline * 0.3f;
        for (const TextSymbol& symbol : ParseRichText(text.Value())) {
            if (!symbol.IsSprite()) {
                // A line feed has no glyph but still needs its cell, since the layout breaks lines
                // there.
                const Glyph* glyph = symbol.Character == '\n' ? nullptr : &m_Painter.Font().GlyphOf(symbol.Character);
                pieces.push_back({.Glyph = glyph});
                cells.push_back({symbol.Character, glyph ? glyph->Advance + spacing : 0});
            } else if (HasIndex(text.Sprites, symbol.SpriteIndex)) {
                // An index outside the sprites adds neither piece nor cell: the two lists must
                // stay in step, as the constructor reads both by one index.
                const Sprite& picture = text.Sprites[static_cast<std::size_t>(symbol.SpriteIndex)];
                pieces.push_back(
                    {nullptr, picture ? &picture : nullptr, InlinePictureSize, InlinePictureGap, symbol.IsTinted});
                cells.push_back({.Advance = InlinePictureSize + InlinePictureGap});
            }
        }
    }

    Vec2 Sharpened(Vec2 lineStart) const {
        // It is the baseline that has to meet a pixel row, so it is snapped in place of the line's
        // middle, and the offset is then taken back.
        const Vec2 toBaseline(0, -BaselineDrop * m_Size);
        return m_Size * m_Place.CanvasScale < SmallText ? m_Place.Snap(lineStart + toBaseline) - toBaseline : lineStart;
    }

    UiPainter& m_Painter;
    const UiPlace& m_Place;
    float m_Growth;
    float m_Size = 0;
    std::vector<Piece> m_Pieces;
};

} // namespace

void PaintText(UiPainter& painter, const UiPlace& place, const Text& text, const TextStyle& style) {
    // Written as a negation, the size test turns away NaN too; Measure divides by the size.
    if (text.Alpha() <= 0 || !(style.Size > 0) || place.PixelBounds().Intersection(place.Clip).IsEmpty()) {
        return;
    }
    const Typesetting typesetting(painter, place, text, style);
    typesetting.PaintPictures(text.Color());
    // The layers beneath fade faster than the letters, or they would show through them as a dark smudge.
    const Color beneath = style.OutlineColor.WithAlpha(style.OutlineColor.A * text.Alpha() * text.Alpha());
    // From here on each layer covers the one before. At a text alpha of 0.5 the two lower ones
    // keep a quarter of the outline colour's alpha.
    if (style.Shadow > 0) {
        typesetting.PaintGlyphs(beneath, style.Outline, style.Shadow);
    }
    if (style.Outline > 0) {
        typesetting.PaintGlyphs(beneath, style.Outline, 0);
    }
    typesetting.PaintGlyphs(text.Color(), 0, 0);
}

} // namespace Orvanel
