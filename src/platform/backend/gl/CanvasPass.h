#pragma once

#include "platform/backend/gl/GlBuffer.h"
#include "platform/backend/gl/GlProgram.h"
#include "platform/backend/gl/GlTexture.h"
#include "platform/backend/gl/GpuCache.h"
#include "platform/graphics/CameraView.h"

#include <optional>

namespace Orvanel {

class Drawing;
class PaintCanvas;

/// A drawing on the graphics chip. It is kept at the size it is shown at and updated where it changed, which is far
/// cheaper than rebuilding mipmaps every frame.
class DrawingTexture final {
public:
    /// `reduction`, a power of two, is how many of the drawing's texels a side make one of the texture's.
    void Update(Drawing& drawing, int reduction);
    void Bind() const { m_Texture->Bind(); }

private:
    std::optional<GlTexture> m_Texture;
};

/// Draws the paint canvases, the larger over the smaller.
class CanvasPass final {
public:
    /// Collects what the view sees and updates its textures. Call it before the frame's first draw: changing a texture
    /// later would make the driver wait for the draws so far.
    void Gather(const CameraView& view);
    void Draw();

private:
    struct Sheet {
        Mat4 ToClip;
        float WorldSize;
        Color BlankColor;
        Vec4 Area; ///< The part worth drawing: left, top, right and bottom, from 0 to 1.
        const DrawingTexture* Texture;
    };

    Sheet SheetOf(const PaintCanvas& canvas, const CameraView& view);

    GlProgram m_Program{"canvas"};
    GlVertexArray m_NoVertices;
    GlTexture m_Blank{Bitmap(1, 1)};
    GpuCache<Drawing, DrawingTexture> m_Textures;
    std::vector<Sheet> m_Sheets;
};

} // namespace Orvanel
