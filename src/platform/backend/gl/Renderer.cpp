/*
 * Runs the drawing passes in order, into the window or an offscreen target. DrawFrame prepares the
 * interface, clears the viewport, draws the world and lays the interface on top. The world is left
 * out when there is no camera or the interface covers the screen. RenderToBitmap takes the same
 * path through the world, without the interface, and reads the pixels back. GatherWorld must
 * precede DrawWorld with the same view, as the passes draw what they collected.
 */
#include "platform/backend/gl/Renderer.h"

#include "platform/backend/gl/CanvasPass.h"
#include "platform/backend/gl/DrawMode.h"
#include "platform/backend/gl/MeshPass.h"
#include "platform/backend/gl/ParticlePass.h"
#include "platform/backend/gl/UiPass.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/PaintCanvas.h"

#include <malloc.h>

namespace Orvanel {
namespace {

/// Beside the game in a wide window, and in place of the world while there is no camera.
constexpr Color BorderColor = Color::Hex(0x17142b);

/// A software driver takes and frees megabytes in every frame. Left to its defaults, the C library hands them back to
/// the system each time, and faulting them in again costs more than the drawing does.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int Megabyte = 1 << 20;
    // Blocks below 16 MB then come from the heap instead of mappings that are returned on free,
    // and the heap keeps up to 64 MB free at its top.
    mallopt(M_MMAP_THRESHOLD, 16 * Megabyte);
    mallopt(M_TRIM_THRESHOLD, 64 * Megabyte);
#endif
}

void Clear(Color color) {
    glClearColor(color.R, color.G, color.B, 1.0f);
    // glClear obeys the depth mask, so depth would stay uncleared if an earlier draw mode had
    // switched writing off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ClearViewport(const Viewport& viewport, const Viewport& window, Color color) {
    glViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);
    // glClear ignores the viewport and heeds only the scissor box. A viewport narrower than the
    // window thus takes two clears: everything in the border colour, then the box in its own.
    glDisable(GL_SCISSOR_TEST);
    if (viewport.Width < window.Width) {
        Clear(BorderColor);
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.X, viewport.Y, viewport.Width, viewport.Height);
    }
    Clear(color);
    glDisable(GL_SCISSOR_TEST);
}

Bitmap ReadOpaque(const Viewport& area) {
    Bitmap upsideDown(area.Width, area.Height);
    glReadPixels(area.X, area.Y, area.Width, area.Height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.Data());
    Bitmap picture(area.Width, area.Height);
    for (int y = 0; y < area.Height; ++y) {
        for (int x = 0; x < area.Width; ++x) {
            // GL returns the bottom row first, so with a height of 4, row 0 of the picture comes
            // from row 3.
            picture.At(x, y) = upsideDown.At(x, area.Height - 1 - y);
            picture.At(x, y).A = Bitmap::Full;
        }
    }
    return picture;
}

/// Takes the draws in place of the window for as long as it lives.
class OffscreenTarget final {
public:
    explicit OffscreenTarget(const Viewport& area) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Name());
        Attach(m_Colors, GL_COLOR_ATTACHMENT0, GL_RGBA8, area);
        Attach(m_Depths, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, area);
    }

private:
    using Storage = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

    static void Attach(const Storage& storage, GLenum attachment, GLenum format, const Viewport& area) {
        glBindRenderbuffer(GL_RENDERBUFFER, storage.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, format, area.Width, area.Height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Name());
    }

    Storage m_Colors;
    Storage m_Depths;
    // As the last member it is destroyed first. Deleting the bound framebuffer returns the binding
    // to 0, the window, so nothing has to rebind it.
    GlObject<glGenFramebuffers, glDeleteFramebuffers> m_Framebuffer;
};

} // namespace

struct Renderer::Passes {
    MeshPass Meshes;
    CanvasPass Canvases;
    ParticlePass Particles;
    UiPass Ui;
};

Renderer::Renderer(const Window& window) : m_Window(window), m_Passes(std::make_unique<Passes>()) {
    KeepFreedMemory();
}

// Defined here because the unique_ptr needs the complete Passes to delete it.
Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
    m_Passes->Ui.Prepare();
    const Camera* camera = Camera::Main();
    ClearViewport(m_Window.GameViewport(), m_Window.Bounds(), camera ? camera->ClearColor : BorderColor);
    if (camera && !m_Passes->Ui.CoversScreen()) {
        const CameraView view = camera->View();
        GatherWorld(view);
        m_Passes->Ui.MaskOpaqueParts();
        DrawWorld(view);
    } else {
        // The canvas pass is skipped on this path, so queued strokes are inked here.
        FlushPainting();
    }
    m_Passes->Ui.Draw();
    SetDrawMode(DrawMode::OnTop);
}

void Renderer::GatherWorld(const CameraView& view) {
    m_Passes->Canvases.Gather(view);
    m_Passes->Meshes.Gather(view);
}

void Renderer::DrawWorld(const CameraView& view) {
    m_Passes->Meshes.DrawBackdrops(view);
    m_Passes->Meshes.DrawSolids(view);
    // From here on everything is blended, so it goes from the ground upwards.
    m_Passes->Canvases.Draw();
    m_Passes->Meshes.DrawShadows(view);
    m_Passes->Particles.Draw(view);
    m_Passes->Meshes.DrawSmoothEdges(view);
}

void Renderer::FlushPainting() {
    for (const PaintCanvas* canvas : PaintCanvas::AllShown()) {
        if (!canvas->IsBlank()) {
            canvas->CurrentDrawing()->Flush();
        }
    }
}

void Renderer::Finish() {
    glFinish();
}

Bitmap Renderer::ReadScreen() const {
    return ReadOpaque(m_Window.GameViewport());
}

std::string Renderer::Name() const {
    const GLubyte* name = glGetString(GL_RENDERER);
    // glGetString gives null on an error, and a std::string cannot be made from that.
    return name ? reinterpret_cast<const char*>(name) : "";
}

void Renderer::Flush() {
    glFlush();
}

Bitmap Renderer::RenderToBitmap(const CameraView& view) {
    const Viewport area{0, 0, Truncate(view.Size.x), Truncate(view.Size.y)};
    // The target stays bound until the function returns, after ReadOpaque has read from it.
    const OffscreenTarget target(area);
    // With the same area for viewport and window, no border is drawn.
    ClearViewport(area, area, view.ClearColor);
    GatherWorld(view);
    DrawWorld(view);
    return ReadOpaque(area);
}

} // namespace Orvanel
