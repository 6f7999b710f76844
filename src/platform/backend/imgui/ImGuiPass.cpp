/*
 * Paints ImGui's draw lists with one program and one font texture. The constructor uploads the
 * font atlas and describes the vertex layout; Draw sets the blending state, then uploads each list
 * and issues its commands, each clipped to its own rectangle.
 */
#include "platform/backend/imgui/ImGuiPass.h"

#include "platform/base/Numbers.h"

#include <imgui.h>

namespace Orvanel {
namespace {

GlTexture TextureOf(ImFontAtlas& fonts) {
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // The pixels belong to the atlas and are not freed here.
    fonts.GetTexDataAsRGBA32(&pixels, &width, &height);
    return {width, height, GlTexture::Format::Rgba8, pixels};
}

void ClipTo(const ImVec4& clip, const Viewport& viewport) {
    // ImGui gives left, top, right and bottom from the top left, while OpenGL counts from the
    // bottom. In a viewport 720 high at Y 0, a clip from 100 to 300 starts at 420 and is 200 high.
    // OpenGL rejects negative sizes, hence the maximum.
    glScissor(viewport.X + Truncate(clip.x), viewport.Y + viewport.Height - Truncate(clip.w),
              std::max(0, Truncate(clip.z - clip.x)), std::max(0, Truncate(clip.w - clip.y)));
}

} // namespace

ImGuiPass::ImGuiPass(ImFontAtlas& fonts) : m_Font(TextureOf(fonts)) {
    m_Layout.Attach(m_Vertices, sizeof(ImDrawVert),
                    {{0, 2, offsetof(ImDrawVert, pos)},
                     {1, 2, offsetof(ImDrawVert, uv)},
                     {2, 4, offsetof(ImDrawVert, col), GL_UNSIGNED_BYTE}});
}

void ImGuiPass::Draw(const ImDrawData& lists, const Viewport& viewport) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The frame's own alpha is left as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glEnable(GL_SCISSOR_TEST);
    m_Program.Use();
    m_Program.Set("uScreenSize", Vec2(viewport.Width, viewport.Height));
    m_Font.Bind();
    // Bound before the indices are uploaded, since the element buffer binding belongs to the
    // vertex array.
    m_Layout.Bind();

    // The draw call below reads 16-bit indices.
    static_assert(sizeof(ImDrawIdx) == sizeof(GLushort));
    for (int index = 0; index < lists.CmdListsCount; ++index) {
        const ImDrawList& list = *lists.CmdLists[index];
        m_Vertices.Upload(list.VtxBuffer.Data, list.VtxBuffer.size_in_bytes());
        m_Indices.Upload(list.IdxBuffer.Data, list.IdxBuffer.size_in_bytes());
        for (const ImDrawCmd& command : list.CmdBuffer) {
            ClipTo(command.ClipRect, viewport);
            // The offset is in bytes: index 300 starts at byte 600.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount), GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(command.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
    // Otherwise later drawing would be cut to the last command's rectangle.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace Orvanel
