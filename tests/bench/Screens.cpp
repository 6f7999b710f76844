/*
 * Measures each side screen in two ways: the frames while it is open, and the growth in memory
 * when it is opened and closed again and again. A table describes how each screen is opened and
 * closed, and every entry becomes a benchmark that runs the same steps on a stage of its own.
 */
#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "bench/Stage.h"
#include "playtest/Aim.h"

#include <fmt/core.h>

#include <array>

namespace Orvanel {
namespace {

constexpr int MeasuredFrames = 600;
constexpr int Visits = 100;
constexpr double SlideSeconds = 0.5;
constexpr int LastRank = 100;

// One row of the table below. The defaults suit a screen that has a plain close button and needs
// no pop-ups.
struct SideScreen {
    const char* Name;
    const char* Title;
    void (*Open)(Stage&);
    const char* CloseButton = "close";
    std::string_view RemoteChanges = Stage::NoPopUps;
};

/// Watches the best player whose row is in view, who has the largest machine.
void OpenSpectatorView(Stage& stage) {
    stage.Player().Tap("leaderboard");
    stage.Player().Wait(SlideSeconds);
    // Tries the ranks from the best down and skips those without a row in view. It ends as soon as
    // a tap has opened the view; if none does, the wait below throws.
    for (int rank = 1; rank <= LastRank && !Aim::Find("spectator-rank"); ++rank) {
        if (const std::string row = fmt::format("rank-{}", rank); Aim::Find(row)) {
            stage.Player().Tap(row);
        }
    }
    stage.WaitUntilShown("spectator-rank");
}

// The pop-up is the one entry that has no button to open it, so it waits for the pop-up to come by
// itself and replaces the configuration that turns pop-ups off.
constexpr std::array SideScreens{
    SideScreen{"art-house", "Art house with 18 photos", [](Stage& stage) { stage.Player().Tap("art-house"); }},
    SideScreen{"shop", "Shop", [](Stage& stage) { stage.Player().Tap("shop"); }},
    SideScreen{"leaderboard", "Leaderboard", [](Stage& stage) { stage.Player().Tap("leaderboard"); }},
    SideScreen{"spectator", "Spectator view", OpenSpectatorView},
    SideScreen{"settings", "Settings", [](Stage& stage) { stage.Player().Tap("settings"); }},
    SideScreen{"pop-up", "Pop-up", [](Stage& stage) { stage.WaitUntilShown("popup-close"); }, "popup-close",
               R"({"v1.4_firstPopUpTimes": "5,99999,99999", "v1.4_popUpIntervals": "5,0,0"})"},
};

/// Draws that many frames of the screen, and one of the map after it.
FrameFigures Visit(Stage& stage, const SideScreen& screen, int frames) {
    screen.Open(stage);
    const FrameFigures figures = stage.Measure(frames);
    // After a visit of a single frame the screen may still be sliding in. The wait lets it arrive,
    // and the next frame draws it in place before it is closed.
    stage.Player().Wait(SlideSeconds);
    stage.Measure(1);
    stage.Player().Tap(screen.CloseButton);
    stage.Player().Wait(SlideSeconds);
    stage.Measure(1);
    return figures;
}

void MeasureScreen(const SideScreen& screen, const Options& options, Report& report) {
    const TempFolder folder;
    Stage stage(options, folder, screen.RemoteChanges);
    // Done before videos are switched on, so that no offer or pop-up comes between the many sales.
    stage.FillArtHouse();
    stage.DrawUntilSaleable();
    // With videos come the offers, the pop-ups and the art house's button.
    stage.Player().SetVideoMode("finished");
    stage.Player().Wait(2);
    stage.Measure(1);

    report.Frames(screen.Title, Visit(stage, screen, MeasuredFrames));
    // Taken after a first visit, so that what a screen loads once and keeps doesn't count as
    // growth.
    const double afterOneVisit = ResidentMb();
    for (int visit = 0; visit < Visits; ++visit) {
        Visit(stage, screen, 1);
    }
    report.Level("… memory after a hundred more visits", afterOneVisit, ResidentMb(), "MB");
}

} // namespace

std::vector<Benchmark> ScreenBenchmarks() {
    std::vector<Benchmark> benchmarks;
    benchmarks.reserve(SideScreens.size());
    for (const SideScreen& screen : SideScreens) {
        // The bound function holds its own copy of the screen.
        benchmarks.push_back({fmt::format("screen-{}", screen.Name), std::bind_front(MeasureScreen, screen)});
    }
    return benchmarks;
}

} // namespace Orvanel
