#pragma once

#include "platform/base/Color.h"
#include "platform/graphics/StrokeSmoother.h"
#include "platform/scene/Component.h"

namespace Orvanel {

class PaintCanvas;

/// A brush: it leaves a smooth line on the shown canvas that its sphere meets, sampled after every physics step. Where
/// canvases lie on one another it paints the largest, which is the one on top.
///
/// The line breaks when the brush is hidden, lifted off the canvas or re-parented, and when it jumps.
class PaintSphere final : public Component {
public:
    // Set by the scene.
    Orvanel::Color Color = Colors::Black;
    /// World units, whatever the object's scale. A brush that touches paints a line twice this wide, and never
    /// thinner than about a pixel; put it exactly at the canvas's height.
    float Radius = 0.01f;

private:
    void OnLatePhysicsStep() override;
    void OnReparent() override { m_Stroke.Break(); }
    void OnDisable() override { m_Stroke.Break(); }

    Handle<PaintCanvas> m_Canvas;
    StrokeSmoother m_Stroke;
};

} // namespace Orvanel
