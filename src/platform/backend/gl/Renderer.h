#pragma once

#include "platform/backend/sdl/Window.h"
#include "platform/graphics/GraphicsDevice.h"

#include <memory>

namespace Orvanel {

/// Draws the shown scene objects and the interface with OpenGL ES 3.0, and is the game's graphics device while it
/// lives. Make it after the window, within the life of the process state.
class Renderer final : public GraphicsDevice {
public:
    /// Throws StartupError when a shader is missing or does not compile.
    explicit Renderer(const Window& window);
    ~Renderer() override;

    /// Draws the main camera's view and the interface into the window's game viewport, which stays the GL viewport.
    void DrawFrame();
    /// Inks the strokes that the shown canvases have queued, without drawing the screen.
    void FlushPainting();
    /// Waits until everything has been drawn.
    void Finish();
    /// The game viewport as the last DrawFrame left it, opaque. Call it before the window presents.
    Bitmap ReadScreen() const;

    std::string Name() const override;
    void Flush() override;
    Bitmap RenderToBitmap(const CameraView& view) override;

private:
    struct Passes;

    void GatherWorld(const CameraView& view);
    void DrawWorld(const CameraView& view);

    const Window& m_Window;
    std::unique_ptr<Passes> m_Passes;
};

} // namespace Orvanel
