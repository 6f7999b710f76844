/*
 * Runs the game in a window: arguments become options, then a loop handles events, steps, draws,
 * presents and saves each frame, and sleeps until the next is due. While paused, it waits for
 * window events instead.
 */
#include "app/CommandLine.h"
#include "app/FramePacer.h"
#include "app/Game.h"
#include "platform/backend/sdl/WindowEvents.h"
#include "platform/backend/sdl/WindowFrame.h"
#include "platform/services/Services.h"

#include <csignal>
#include <cstdlib>
#include <random>

namespace Orvanel {
namespace {

/// False when the player wants to quit.
bool HandleEvents(Game& game) {
    for (const WindowEvent& event : TakeWindowEvents(game.Window(), Services::Get().App->SimulateMouseWithTouches())) {
        if (event.What == WindowEvent::Kind::Quit) {
            return false;
        }
        game.Handle(event);
    }
    return true;
}

/// Closing the terminal that started the game quits it as closing its window does, unless it runs under `nohup`.
void QuitOnHangUp() {
    // signal returns the former handler, so the new one is installed first and undone if hang-ups
    // were being ignored, which is how nohup protects a program.
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) {
        std::signal(SIGHUP, SIG_IGN);
    }
}

void Play(const Options& options) {
    QuitOnHangUp();
    Game game(options, {.Seed = std::random_device()()});
    SetWindowIcon(game.Window(), "art/icons/app.svg");
    Application& app = *Services::Get().App;
    FramePacer pacer;
    for (float seconds = 0; HandleEvents(game);) {
        if (game.IsPaused()) {
            AwaitWindowEvent();
            // Keeps the pause out of the next measured frame. The first update after it still uses
            // the time measured before the pause.
            pacer.Reset();
            continue;
        }
        game.Update(seconds);
        game.Draw();
        game.Window().Present();
        game.EndFrame();
        if (const std::optional<WindowSize> size = app.TakeWindowSizeRequest()) {
            ResizeWindow(game.Window(), size->Width, size->Height);
        }
        seconds = pacer.AwaitFrame(app.TargetFrameRate());
    }
    game.Quit();
}

} // namespace
} // namespace Orvanel

int main(int argc, char** argv) {
    using namespace Orvanel;
    return RunProgram("orvanel", [&] {
        // No options means that --help or --version was answered, which counts as success.
        if (const auto options = CommandLine("orvanel", "Orvanel, an idle drawing game.").Parse(argc, argv)) {
            Play(*options);
        }
        return EXIT_SUCCESS;
    });
}
