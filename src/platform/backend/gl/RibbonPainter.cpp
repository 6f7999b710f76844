/*
 * Uploads a batch's vertices and draws them as one triangle strip, or does nothing for an empty
 * batch.
 */
#include "platform/backend/gl/RibbonPainter.h"

#include "platform/base/Numbers.h"
#include "platform/graphics/particles/RibbonBatch.h"

namespace Orvanel {

RibbonPainter::RibbonPainter() {
    m_Layout.Attach(m_Vertices, sizeof(RibbonVertex),
                    {{0, 3, offsetof(RibbonVertex, Position)},
                     {1, 2, offsetof(RibbonVertex, Across)},
                     {2, 4, offsetof(RibbonVertex, Color), GL_UNSIGNED_BYTE}});
}

void RibbonPainter::Draw(const RibbonBatch& batch) {
    if (batch.Vertices().empty()) {
        return;
    }
    m_Program.Use();
    m_Layout.Bind();
    m_Vertices.Upload(batch.Vertices());
    // Since one strip spans the batch, the vertices themselves must hold the invisible joins
    // between ribbons.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, Count(batch.Vertices()));
}

} // namespace Orvanel
