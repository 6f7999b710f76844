/*
 * Measures the maps under their heaviest load: frames with every upgrade bought, the same after
 * ten minutes of drawing, and the frame in which a drawing is sold. A Stage brings the game to
 * each state by taps and takes the figures, and the report holds them to their targets.
 */
#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "bench/Stage.h"
#include "playtest/Aim.h"

#include <fmt/core.h>

namespace Orvanel {
namespace {

constexpr double TenMinutes = 600;
constexpr double MostSaleMs = 50;
constexpr int FramesAroundSale = 30;

/// On the particle map this leaves the first pattern lying under the new one.
void StackAnotherPattern(Player& player) {
    player.Hold(5);
    player.Tap("draw-types");
    player.Wait(1);
    player.Tap("draw-type-2");
}

void MeasureMap(Maps map, std::string_view title, const Options& options, Report& report) {
    const TempFolder folder;
    Stage stage(options, folder);
    stage.GrowToFullest(map);
    if (map == Maps::Rotating2D) {
        StackAnotherPattern(stage.Player());
    }
    const FrameFigures first = stage.MeasureHeldAndBoosted();
    report.Frames(fmt::format("{} at its fullest, held and boosted", title), first);

    // Nothing is sold in between, so the drawing goes on growing and the second figures show what
    // its length costs.
    stage.Player().Hold(TenMinutes);
    const FrameFigures later = stage.MeasureHeldAndBoosted();
    report.Frames("… after ten minutes without a sale", later);
    report.Level("… p50 against the start", first.MedianMs, later.MedianMs, "ms");
}

/// The longest of the frames from the press on the sell button on.
double SaleMs(Stage& stage) {
    stage.DrawUntilSaleable();
    // These figures are dropped. The frames take up what the wait before them left undrawn, which
    // would otherwise count as part of the sale.
    stage.Measure(FramesAroundSale);
    const int photos = stage.PhotoCount();
    const Vec2 button = Aim::ToTap("sell");
    // Handed over right before the measurement, so that the frames that deal with the press and
    // the sale are among those measured.
    stage.Player().Game().Handle({WindowEvent::Kind::PointerPressed, button});
    stage.Player().Game().Handle({WindowEvent::Kind::PointerReleased, button});
    const double longest = stage.Measure(FramesAroundSale).LongestMs;
    Require(stage.PhotoCount() == photos + 1, "the sale to take a photo");
    return longest;
}

} // namespace

std::vector<Benchmark> MapBenchmarks() {
    // With map and title bound, what remains to be passed are the options and the report, as
    // Benchmark::Run needs.
    return {{"map-circles", std::bind_front(MeasureMap, Maps::Trochel, "Circle map")},
            {"map-arms", std::bind_front(MeasureMap, Maps::Kinematics, "Arm map")},
            {"map-particles", std::bind_front(MeasureMap, Maps::Rotating2D, "Particle map")}};
}

void MeasureSale(const Options& options, Report& report) {
    const TempFolder folder;
    Stage stage(options, folder);
    // Hangs 18 photos and leaves one slot free on each map, which the sale below then fills.
    stage.FillArtHouse();
    double longest = 0;
    for (const Maps map : AllMaps) {
        stage.GoTo(map);
        longest = std::max(longest, SaleMs(stage));
    }
    report.AtMost("Frame of a sale with 18 photos, on the slowest map", longest, MostSaleMs, "ms");
}

} // namespace Orvanel
