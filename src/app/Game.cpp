/*
 * Puts window, services, scenes and renderer together and passes the owner's events and time on to
 * them. Events go to the debug console first, if there is one, and what it does not take reaches
 * the input queue or the pause state. The engine then steps the frame. Progress is saved at the
 * end of a frame, on pausing and on quitting.
 */
#include "app/Game.h"

#include "app/KeyNames.h"
#include "app/LocalServices.h"
#include "platform/backend/imgui/DebugConsole.h"
#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Screen.h"
#include "platform/services/Services.h"
#include "scenes/SceneList.h"

#include <csignal>
#include <utility>

namespace Orvanel {

// Members are built in the order the header declares them: the shipped files are checked and the
// folder is locked before a window opens, so a second game on the same folder stops without
// showing one.
Game::Game(const Options& options, const Launch& launch)
    : m_DataFolder(options.DataDir.empty() ? DefaultDataDir() : options.DataDir),
      m_Window({"Orvanel", options.Size.Width, options.Size.Height, launch.Headless}), m_Engine(launch.Seed),
      m_Renderer(m_Window), m_TakesKeys(options.Debug || IsSampleScene(options.Scene)) {
    // A limit on file sizes is to fail a write as a full disk does, not to end the game.
    std::signal(SIGXFSZ, SIG_IGN);

    RegisterScenes();
    Scenes::LoadAsync(options.Scene.empty() ? "Intro" : options.Scene);

    Services& services = Services::Get();
    InstallLocalServices(services, m_DataFolder.Folder(), options.RemoteConfig);
    if (!launch.Headless) {
        InstallDevices(services);
    }
    // Runs after the local services and devices are in place, so that what it installs replaces
    // them.
    if (launch.Prepare) {
        launch.Prepare(services);
    }
    if (options.Debug) {
        m_Console = std::make_unique<DebugConsole>(*services.DebugOptions);
    }
    // The callback looks the services up each frame instead of holding them. It does hold this, so
    // the game must stay where it was built.
    m_Engine.FrameBegan.Subscribe([this](float seconds) {
        Services::Get().Ads->Update(seconds);
        m_VideoStandIn.Refresh();
    });
    FitScreenToWindow();
}

// Defined here, where DebugConsole is a complete type for unique_ptr to delete.
Game::~Game() = default;

Game::ShippedFilesCheck::ShippedFilesCheck() {
    Assets::CheckShipped();
}

void Game::Handle(const WindowEvent& event) {
    if (m_Console && m_Console->Take(event)) {
        return;
    }
    using enum WindowEvent::Kind;
    switch (event.What) {
    case PointerMoved: InputQueue::MovePointer(event.Value); break;
    case PointerPressed: InputQueue::PressPointer(event.Value); break;
    case PointerReleased: InputQueue::ReleasePointer(event.Value); break;
    case WheelTurned: InputQueue::TurnWheel(event.Value); break;
    case KeyPressed: SetKey(event.Text, true); break;
    case KeyReleased: SetKey(event.Text, false); break;
    case FocusLost: InputQueue::Cancel(); break;
    case Paused: SetPaused(true); break;
    case Resumed: SetPaused(false); break;
    default: break;
    }
}

void Game::Update(float seconds) {
    // Comes before the step, so that the scenes run with the window's present size, even just
    // after a resize.
    FitScreenToWindow();
    m_Engine.Step(seconds);
    if (m_Console) {
        m_Console->Update(seconds);
    }
}

void Game::Draw() {
    m_Renderer.DrawFrame();
    if (m_Console) {
        m_Console->Draw(m_Window.GameViewport());
    }
}

void Game::EndFrame() {
    Services::Get().Preferences->EndFrame();
}

void Game::Quit() {
    if (!Services::Get().Preferences->CommitNow()) {
        Log::Error("The game ends without its latest progress saved.");
    }
}

void Game::SetPaused(bool paused) {
    // exchange stores the new state and yields the old one, so a second Paused in a row changes
    // nothing and does not save again.
    if (paused == std::exchange(m_IsPaused, paused)) {
        return;
    }
    m_Engine.SetPaused(paused);
    if (paused) {
        Services::Get().Preferences->CommitNow();
    }
}

void Game::SetKey(const std::string& name, bool down) const {
    if (const std::optional<Key> key = KeyNamed(name); key && m_TakesKeys) {
        InputQueue::SetKey(*key, down);
    }
}

void Game::FitScreenToWindow() {
    const Viewport viewport = m_Window.GameViewport();
    Screen::Current().Width = viewport.Width;
    Screen::Current().Height = viewport.Height;
}

} // namespace Orvanel
