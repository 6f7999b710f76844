#pragma once

#include "platform/backend/gl/GlBuffer.h"
#include "platform/backend/gl/GlProgram.h"
#include "platform/backend/gl/GlTexture.h"
#include "platform/backend/sdl/Window.h"

struct ImDrawData;
struct ImFontAtlas;

namespace Orvanel {

/// Draws Dear ImGui's lists over the finished frame. The font atlas is the only texture that they may use.
class ImGuiPass final {
public:
    explicit ImGuiPass(ImFontAtlas& fonts);

    void Draw(const ImDrawData& lists, const Viewport& viewport);

private:
    GlProgram m_Program{"console"};
    GlTexture m_Font;
    GlVertexArray m_Layout;
    GlBuffer m_Vertices;
    GlBuffer m_Indices{GL_ELEMENT_ARRAY_BUFFER};
};

} // namespace Orvanel
