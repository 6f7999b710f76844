/*
 * After each physics step, finds the canvas under the brush, feeds the brush's place to a smoother
 * and paints the points that come back. The smoother works in the texels of one canvas, so its
 * stroke must be broken whenever the canvas changes.
 */
#include "platform/graphics/PaintSphere.h"

#include "platform/graphics/PaintCanvas.h"

namespace Orvanel {
namespace {

/// The largest shown canvas that the sphere meets.
PaintCanvas* CanvasMetBy(Vec3 centre, float radius) {
    PaintCanvas* met = nullptr;
    float largest = 0.0f;
    // The newest first: it is usually the largest, which spares the others the test.
    const std::vector<PaintCanvas*>& shown = PaintCanvas::AllShown();
    for (auto newest = shown.rbegin(); newest != shown.rend(); ++newest) {
        PaintCanvas* canvas = *newest;
        const float size = canvas->WorldSize();
        // Comparing sizes first skips the costlier meeting test for canvases that could not win.
        if (size > largest && canvas->Meets(canvas->ToTexels(centre), radius * canvas->TexelsPerUnit())) {
            met = canvas;
            largest = size;
        }
    }
    return met;
}

} // namespace

void PaintSphere::OnLatePhysicsStep() {
    const Vec3 position = Object().Position();
    PaintCanvas* canvas = CanvasMetBy(position, Radius);
    // Leaving all canvases counts as a change too, so a brush that returns starts a new line.
    if (canvas != m_Canvas.Get()) {
        m_Canvas = canvas;
        m_Stroke.Break();
    }
    if (!canvas) {
        return;
    }

    const auto [points, continues] = m_Stroke.Add(Vec2(canvas->ToTexels(position)));
    // The weight widens the painted line only, not the reach that decides whether the brush
    // touches.
    const float radius = Radius * canvas->StrokeWeight * canvas->TexelsPerUnit();
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Later segments of a batch always continue the one before; the smoother decides for the
        // first. A single point paints nothing.
        canvas->Paint({points[i - 1], points[i], radius, Color, continues || i > 1});
    }
}

} // namespace Orvanel
