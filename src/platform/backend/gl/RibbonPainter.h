#pragma once

#include "platform/backend/gl/GlBuffer.h"
#include "platform/backend/gl/GlProgram.h"

namespace Orvanel {

class RibbonBatch;

/// Draws a batch of ribbons in one call, with the blending and the depth test that the caller has set.
class RibbonPainter final {
public:
    RibbonPainter();

    void Draw(const RibbonBatch& batch);

private:
    GlProgram m_Program{"ribbon"};
    GlBuffer m_Vertices;
    GlVertexArray m_Layout;
};

} // namespace Orvanel
