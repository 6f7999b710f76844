/*
 * Paints the interface into batches of triangles and draws them from one shared vertex buffer.
 * Prepare paints and uploads; MaskOpaqueParts and Draw then walk the same batches in the same
 * order, so it must run before them. Apply selects the program, texture and draw mode for a fill.
 */
#include "platform/backend/gl/UiPass.h"

#include "platform/backend/gl/DrawMode.h"
#include "platform/base/Numbers.h"
#include "platform/scene/Screen.h"

namespace Orvanel {

UiPass::UiPass() {
    m_Array.Attach(m_Buffer, sizeof(UiVertex),
                   {{0, 2, offsetof(UiVertex, Position)},
                    {1, 2, offsetof(UiVertex, Uv)},
                    {2, 2, offsetof(UiVertex, Edge)},
                    {3, 4, offsetof(UiVertex, Color), GL_UNSIGNED_BYTE}});
    // Its draws need the vertex array that Attach has left bound.
    Rehearse();
}

void UiPass::Rehearse() {
    // Drivers compile a shader when it is first drawn with, which would stall the frame that opens a screen.
    m_Buffer.Upload(std::vector<UiVertex>(3));
    // Three equal vertices span no area, so these draws leave no mark.
    for (const UiFill::Kind kind : {UiFill::Kind::Opaque, UiFill::Kind::Translucent}) {
        Apply({kind});
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
}

void UiPass::Prepare() {
    m_Sprites.BeginFrame(Screen::Current().Size());
    m_Painter.PaintFrame();
    m_Vertices.clear();
    for (const DrawList::Batch& batch : m_Painter.List().Batches()) {
        m_Vertices.insert(m_Vertices.end(), batch.Triangles.begin(), batch.Triangles.end());
    }
    m_Buffer.Upload(m_Vertices);
}

void UiPass::MaskOpaqueParts() {
    m_Array.Bind();
    Apply({UiFill::Kind::Opaque});
    // Apply has just set the mode for opaque fills, so the mask mode must come after it.
    SetDrawMode(DrawMode::Mask);
    GLint first = 0;
    for (const DrawList::Batch& batch : m_Painter.List().Batches()) {
        if (batch.Fill.What == UiFill::Kind::Opaque) {
            glDrawArrays(GL_TRIANGLES, first, Count(batch.Triangles));
        }
        // Skipped batches count too, because the buffer holds them all: batches of 6, 12 and 6
        // vertices start at 0, 6 and 18.
        first += Count(batch.Triangles);
    }
}

void UiPass::Draw() {
    m_Array.Bind();
    GLint first = 0;
    for (const DrawList::Batch& batch : m_Painter.List().Batches()) {
        Apply(batch.Fill);
        glDrawArrays(GL_TRIANGLES, first, Count(batch.Triangles));
        first += Count(batch.Triangles);
    }
}

void UiPass::Apply(const UiFill& fill) const {
    using enum UiFill::Kind;
    const GlProgram& program = fill.What == Picture ? m_Picture : fill.What == Glyphs ? m_Glyphs : m_Plain;
    program.Use();
    program.Set("screenSize", Screen::Current().Size());
    if (fill.Texture) {
        fill.Texture->Bind();
    }
    SetDrawMode(fill.What == Opaque ? DrawMode::Behind : DrawMode::OnTop);
}

} // namespace Orvanel
