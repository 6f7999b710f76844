#pragma once

#include <memory>

struct SDL_Window;

namespace Orvanel {

/// A rectangle of a window's pixels, from its bottom left.
struct Viewport {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

struct WindowOptions {
    const char* Title = "";
    int Width = 540;
    int Height = 960;
    /// Draws into memory, with no window to see and no need for a display.
    bool Offscreen = false;
};

/// The game's resizable window and its OpenGL ES 3.0 context, which is current while the window lives. It starts SDL's
/// video and events, and must outlive every GL object.
class Window final {
public:
    /// Throws StartupError with one line for the player when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// The whole window.
    Viewport Bounds() const;
    /// Where the game is shown: all of a portrait window, the middle of a wide one.
    Viewport GameViewport() const;
    /// Shows the frame that was drawn.
    void Present();

    SDL_Window* Native() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_Parts;
};

} // namespace Orvanel
