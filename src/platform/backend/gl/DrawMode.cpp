#include "platform/backend/gl/DrawMode.h"

#include <GLES3/gl3.h>

namespace Orvanel {
namespace {

// How far an overlay is pulled towards the eye: in pixels of its slope, and in steps of the depth buffer.
constexpr float OverlaySlopeBias = -0.5f;
constexpr float OverlayDepthBias = -8.0f;

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

} // namespace

void SetDrawMode(DrawMode mode) {
    Switch(GL_DEPTH_TEST, mode != DrawMode::Behind && mode != DrawMode::OnTop);
    Switch(GL_BLEND, mode == DrawMode::Overlay || mode == DrawMode::OnTop);
    Switch(GL_CULL_FACE, mode == DrawMode::Solid);
    Switch(GL_POLYGON_OFFSET_FILL, mode == DrawMode::Overlay);
    glDepthMask(mode == DrawMode::Solid || mode == DrawMode::Mask);
    const bool colors = mode != DrawMode::Mask;
    glColorMask(colors, colors, colors, colors);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW); // The world is left-handed.
    glPolygonOffset(OverlaySlopeBias, OverlayDepthBias);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace Orvanel
