#pragma once

#include "platform/backend/gl/GlBuffer.h"
#include "platform/backend/gl/GlProgram.h"
#include "platform/backend/gl/ui/SpriteTextures.h"
#include "platform/backend/gl/ui/SystemFont.h"
#include "platform/ui/draw/UiPainter.h"

namespace Orvanel {

/// Draws the texts in the world and the canvases over whatever is in the viewport.
class UiPass final {
public:
    UiPass();

    /// Gathers what the UI shows now and uploads the textures it needs. Call it before anything else of the frame is
    /// drawn: an upload in mid-frame would make the GPU finish what it has first.
    void Prepare();
    /// The prepared UI is opaque everywhere, so the scene behind it need not be drawn.
    bool CoversScreen() const { return m_Painter.CoversScreen(); }
    /// Marks what the prepared UI will hide, such as the machine behind a dialog, so that it is not shaded in vain.
    void MaskOpaqueParts();
    /// Draws what was prepared.
    void Draw();

private:
    void Rehearse();
    void Apply(const UiFill& fill) const;

    SystemFont m_Font;
    SpriteTextures m_Sprites;
    UiPainter m_Painter{m_Font, m_Sprites};
    GlProgram m_Plain{"ui", "ui-plain"};
    GlProgram m_Picture{"ui", "ui-picture"};
    GlProgram m_Glyphs{"ui", "ui-glyphs"};
    GlBuffer m_Buffer;
    GlVertexArray m_Array;
    std::vector<UiVertex> m_Vertices;
};

} // namespace Orvanel
