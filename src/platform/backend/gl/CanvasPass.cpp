/*
 * Draws paint canvases as flat textured sheets in two steps. Gather picks the canvases that show
 * something in the view, has SheetOf bring their textures up to date, and sorts the sheets; Draw
 * then issues one strip for each. A texture is a copy of its drawing, shrunk by a power of two to
 * suit its size on screen, and is rebuilt in full when that factor changes. Sheets point to
 * textures in the cache, so they are good until the next Gather.
 */
#include "platform/backend/gl/CanvasPass.h"

#include "platform/backend/gl/DrawMode.h"
#include "platform/graphics/PaintCanvas.h"

#include <glm/ext/vector_int4.hpp>

namespace Orvanel {
namespace {

// Beyond these, linear filtering skips texels and thin lines shimmer. Fresh ink has soft edges that stand more of it.
constexpr float MostTexelsPerPixel = 2.8f;
constexpr float MostReducedTexelsPerPixel = 1.6f;

// Gives 1, 2, 4 and so on, doubling until at most 1.6 texels fall on a pixel or Drawing::TileSize
// is reached. For 3 texels a pixel it gives 2, and for 5 it gives 4.
int ReductionFor(float texelsPerPixel) {
    if (texelsPerPixel <= MostTexelsPerPixel) {
        return 1;
    }
    int reduction = 2;
    while (reduction < Drawing::TileSize &&
           texelsPerPixel > MostReducedTexelsPerPixel * static_cast<float>(reduction)) {
        reduction *= 2;
    }
    return reduction;
}

Bitmap::Pixel Average(const Bitmap& texels, int left, int top, int side) {
    // Summed as integers because four bytes alone can reach 1020. The mean is cut to a whole
    // number, not rounded: 25.25 becomes 25.
    glm::ivec4 sum{0};
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            const Bitmap::Pixel texel = texels.At(x, y);
            sum += glm::ivec4(texel.R, texel.G, texel.B, texel.A);
        }
    }
    const glm::vec<4, std::uint8_t> mean(Vec4(sum) / static_cast<float>(side * side));
    return {mean.r, mean.g, mean.b, mean.a};
}

// The edges of `area` must be multiples of `reduction`, as the integer divisions here and in
// Update would cut off a remainder.
Bitmap Reduce(const Bitmap& texels, const TexelRect& area, int reduction) {
    Bitmap reduced(area.Width() / reduction, area.Height() / reduction);
    for (int y = 0; y < reduced.Height(); ++y) {
        for (int x = 0; x < reduced.Width(); ++x) {
            reduced.At(x, y) = Average(texels, area.Left + x * reduction, area.Top + y * reduction, reduction);
        }
    }
    return reduced;
}

} // namespace

void DrawingTexture::Update(Drawing& drawing, int reduction) {
    const Bitmap& texels = drawing.Texels();
    std::vector<TexelRect> changes = drawing.TakeChanges();
    // A new texture is empty, so the whole drawing replaces the list of changes. One side stands
    // for both, which requires a square drawing.
    if (const int side = texels.Width() / reduction; !m_Texture || m_Texture->Width() != side) {
        m_Texture.emplace(side, side);
        changes = {{0, 0, texels.Width(), texels.Height()}};
    }
    for (const TexelRect& area : changes) {
        if (reduction == 1) {
            // Passes the area's first texel and the full drawing's width, so the rows are read in
            // place without a copy.
            m_Texture->Update(area.Left, area.Top, area.Width(), area.Height(), &texels.At(area.Left, area.Top),
                              texels.Width());
        } else {
            Bitmap reduced = Reduce(texels, area, reduction);
            m_Texture->Update(area.Left / reduction, area.Top / reduction, reduced.Width(), reduced.Height(),
                              reduced.Data());
        }
    }
}

void CanvasPass::Gather(const CameraView& view) {
    m_Sheets.clear();
    m_Textures.Sweep();
    for (const PaintCanvas* canvas : PaintCanvas::AllShown()) {
        const bool showsAnything = !canvas->IsBlank() || canvas->BlankColor().A > 0.0f;
        if (showsAnything && view.Sees(canvas->Object().RenderLayer()) &&
            IsDrawable(view.EyeRelative(canvas->Object().WorldMatrix()))) {
            m_Sheets.push_back(SheetOf(*canvas, view));
        }
    }
    // Ascending, so that larger sheets are drawn later and cover smaller ones. Equal sizes keep
    // the order of AllShown and do not swap.
    std::ranges::stable_sort(m_Sheets, {}, &Sheet::WorldSize);
}

CanvasPass::Sheet CanvasPass::SheetOf(const PaintCanvas& canvas, const CameraView& view) {
    Mat4 toWorld = canvas.Object().WorldMatrix();
    // The sheet lies in its object's XZ plane, so the Y axis is not scaled.
    toWorld[0] *= canvas.Size;
    toWorld[2] *= canvas.Size;
    Sheet sheet{view.ToClip(toWorld), canvas.WorldSize(), canvas.BlankColor(), {0.0f, 0.0f, 1.0f, 1.0f}, nullptr};
    if (canvas.IsBlank()) {
        return sheet;
    }

    Drawing& drawing = *canvas.CurrentDrawing();
    // The sheet keeps a pointer to this texture, so the cache must not move its entries while
    // further canvases are added.
    DrawingTexture& texture = m_Textures.Of(canvas.CurrentDrawing());
    // At 400 texels and 100 pixels a unit, 4 texels fall on a pixel, which gives a reduction of 4.
    const int reduction = ReductionFor(canvas.TexelsPerUnit() / view.PixelsPerUnit(canvas.Object().Position()));
    texture.Update(drawing, reduction);
    sheet.Texture = &texture;
    // Without a visible blank colour, only the inked part needs drawing. In a drawing of 1024
    // texels reduced by 2, ink that begins at texel 100 gives a left edge of 96 / 1024.
    if (sheet.BlankColor.A <= 0.0f) {
        const TexelRect inked = drawing.InkedBounds();
        const int margin = 2 * reduction; // Filtering spreads the ink a little.
        const Vec4 area(inked.Left - margin, inked.Top - margin, inked.Right + margin, inked.Bottom + margin);
        sheet.Area = glm::clamp(area / static_cast<float>(drawing.Resolution()), 0.0f, 1.0f);
    }
    return sheet;
}

void CanvasPass::Draw() {
    SetDrawMode(DrawMode::Overlay);
    m_Program.Use();
    m_NoVertices.Bind();
    for (const Sheet& sheet : m_Sheets) {
        if (sheet.Texture) {
            sheet.Texture->Bind();
        } else {
            m_Blank.Bind();
        }
        m_Program.Set("uToClip", sheet.ToClip);
        m_Program.Set("uArea", sheet.Area);
        // Premultiplied for the blending of DrawMode::Overlay. Alpha is set to 1 first, as scaling
        // would otherwise square it.
        m_Program.Set("uBlankColor", sheet.BlankColor.WithAlpha(1.0f) * sheet.BlankColor.A);
        // No vertex data is bound, so the program has to derive the four corners from the vertex
        // number and `uArea`.
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
}

} // namespace Orvanel
