#pragma once

#include "app/DataFolderLock.h"
#include "app/Options.h"
#include "platform/backend/gl/Renderer.h"
#include "platform/backend/sdl/Window.h"
#include "platform/backend/sdl/WindowEvent.h"
#include "platform/engine/Engine.h"
#include "scenes/VideoStandIn.h"

#include <functional>
#include <memory>

namespace Orvanel {

class DebugConsole;
struct Services;

/// What the program that runs the game decides, beyond the player's options.
struct Launch {
    /// Without a display or the player's devices.
    bool Headless = false;
    std::uint32_t Seed = 0;
    /// Runs before the first scene, to put other services in place of the local ones.
    std::function<void(Services&)> Prepare;
};

/// The whole game, put together: window, services, scenes and renderer. Its owner brings the events and the time. A
/// frame is `Update`, `Draw` if anyone is looking, and `EndFrame`. One exists at a time.
class Game final {
public:
    /// Throws with one line for the player when the game cannot run.
    Game(const Options& options, const Launch& launch);
    ~Game();

    void Handle(const WindowEvent& event);
    bool IsPaused() const { return m_IsPaused; }

    void Update(float seconds);
    void Draw();
    /// Saves what the frame has flushed.
    void EndFrame();

    /// Saves everything, flushed or not. A game destroyed without it has saved as much as a killed one.
    void Quit();

    Orvanel::Window& Window() { return m_Window; }
    Orvanel::Renderer& Renderer() { return m_Renderer; }

private:
    void SetPaused(bool paused);
    void SetKey(const std::string& name, bool down) const;
    void FitScreenToWindow();

    /// Made first: a shipped file that is missing ends the start here, before anything is shown or played.
    struct ShippedFilesCheck {
        ShippedFilesCheck();
    } m_ShippedFilesCheck;
    DataFolderLock m_DataFolder;
    Orvanel::Window m_Window;
    Engine m_Engine;
    Orvanel::Renderer m_Renderer;
    VideoStandIn m_VideoStandIn;
    /// Only with `--debug`.
    std::unique_ptr<DebugConsole> m_Console;
    /// The keys of the play scene are for developers; those of a sample are part of what it shows.
    bool m_TakesKeys;
    bool m_IsPaused = false;
};

} // namespace Orvanel
