#include "platform/backend/sdl/Window.h"

#include "platform/backend/sdl/SdlSubsystem.h"
#include "platform/base/StartupError.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace Orvanel {
namespace {

constexpr int DepthBits = 24;
constexpr int SmallestWidth = 180;
constexpr int SmallestHeight = 320;

[[noreturn]] void Fail(const std::string& what) {
    throw StartupError(what + " (" + SDL_GetError() + ")");
}

void RequestGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DepthBits);
}

/// Loads the graphics driver for good. Tests boot the game again and again, and the driver takes long to load and
/// leaks each time it is unloaded.
void StartOffscreenVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        return;
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("drawing without a display is not possible here");
    }
    RequestGles3();
    SDL_GL_LoadLibrary(nullptr);
}

bool IsAbsolutePath(const char* path) {
    return path && *path == '/';
}

/// Where there can be no Wayland session, looking for one prints a complaint of its own that would mislead the player.
void SkipAbsentWayland() {
    const char* runtimeDir = SDL_getenv("XDG_RUNTIME_DIR");
    const char* socket = SDL_getenv("WAYLAND_DISPLAY");
    if (!IsAbsolutePath(socket) && !IsAbsolutePath(runtimeDir) && !SDL_getenv("WAYLAND_SOCKET")) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_OVERRIDE);
    }
}

/// Without a display SDL falls back on these, and the game would run where nobody sees it.
bool IsInvisible(const std::string& driver) {
    return driver == "offscreen" || driver == "dummy";
}

} // namespace

struct Window::Parts {
    SdlSubsystem Video{SDL_INIT_VIDEO};
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> Native{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> Context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const WindowOptions& options) {
    if (options.Offscreen) {
        StartOffscreenVideo();
    }
    const char* chosenDriver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool driverWasChosen = chosenDriver && *chosenDriver;
    if (!driverWasChosen) {
        SkipAbsentWayland();
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    m_Parts = std::make_unique<Parts>();
    if (!m_Parts->Video.IsRunning() || (!driverWasChosen && IsInvisible(SDL_GetCurrentVideoDriver()))) {
        throw StartupError("there is no display to show the game on: start it from a desktop session");
    }

    RequestGles3();
    m_Parts->Native.reset(SDL_CreateWindow(options.Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Width,
                                           options.Height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (!m_Parts->Native) {
        Fail("the game's window cannot be opened");
    }
    m_Parts->Context.reset(SDL_GL_CreateContext(Native()));
    if (!m_Parts->Context) {
        Fail("the game needs OpenGL ES 3.0, which this display does not offer");
    }
    if (!options.Offscreen) {
        SDL_SetWindowMinimumSize(Native(), SmallestWidth, SmallestHeight);
        SDL_GL_SetSwapInterval(1);
    }
}

Window::~Window() = default;

Viewport Window::Bounds() const {
    Viewport bounds;
    SDL_GL_GetDrawableSize(Native(), &bounds.Width, &bounds.Height);
    return bounds;
}

Viewport Window::GameViewport() const {
    const Viewport bounds = Bounds();
    // The screens are laid out for nothing wider than a tablet, and a landscape window has room for the best fit: a
    // phone.
    const int widest = bounds.Width > bounds.Height ? bounds.Height * 9 / 16 : bounds.Height * 3 / 4;
    const int width = std::max(std::min(bounds.Width, widest), 1);
    return {(bounds.Width - width) / 2, 0, width, std::max(bounds.Height, 1)};
}

void Window::Present() {
    SDL_GL_SwapWindow(Native());
}

SDL_Window* Window::Native() const {
    return m_Parts->Native.get();
}

} // namespace Orvanel
