#pragma once

#include "platform/graphics/Drawing.h"
#include "platform/graphics/Shown.h"

#include <memory>

namespace Orvanel {

/// A see-through square sheet that brushes paint on, centred on its object in the local x-z plane. It may lie exactly
/// on the ground and on other canvases. It keeps its drawing while hidden, and costs nothing while it is blank.
class PaintCanvas final : public Shown<PaintCanvas> {
public:
    // Set by the scene.
    float Size = 1.0f;     ///< The length of a side.
    int Resolution = 1024; ///< Texels along a side. The default suits a canvas about as wide as the screen.
    Color ClearColor = Colors::Transparent; ///< What the next Clear leaves behind.
    /// Multiplies the width of the brushes' lines, to suit the distance that the sheet is seen from.
    float StrokeWeight = 1.0f;

    /// Wipes the drawing, with the strokes that are still queued, and frees its memory.
    void Clear();
    bool IsBlank() const { return !m_Drawing; }

    /// Paints a straight line with round ends between two world points, dropped onto the sheet.
    void PaintLine(Vec3 from, Vec3 to, float radius, Color color);
    /// The paint at a world point, transparent where there is none.
    Color PaintAt(Vec3 world);

    // For brushes and the renderer.
    float WorldSize() const;
    float TexelsPerUnit() const;
    /// A world point in texels: its place on the sheet as x and y, its height above it as z.
    Vec3 ToTexels(Vec3 world) const;
    /// Whether a sphere, given in texels, meets the sheet.
    bool Meets(Vec3 centre, float radius) const;
    void Paint(const StrokeSegment& segment);
    /// Null while the canvas is blank.
    const std::shared_ptr<Drawing>& CurrentDrawing() const { return m_Drawing; }
    /// What shows where nothing is painted: the clear colour at the last Clear.
    Color BlankColor() const { return m_BlankColor; }

private:
    float Side() const;

    std::shared_ptr<Drawing> m_Drawing;
    Color m_BlankColor = Colors::Transparent;
};

} // namespace Orvanel
