#pragma once

#include "platform/backend/gl/FrozenPatterns.h"
#include "platform/backend/gl/RibbonPainter.h"
#include "platform/graphics/particles/RibbonBatch.h"

namespace Orvanel {

/// Draws the shown particle systems, lines and trails. Run it after the solid parts, which hide what is behind them.
class ParticlePass final {
public:
    void Draw(const CameraView& view);

private:
    RibbonBatch m_Batch;
    RibbonPainter m_Painter;
    FrozenPatterns m_Frozen;
};

} // namespace Orvanel
