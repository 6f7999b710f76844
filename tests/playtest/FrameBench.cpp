/*
 * Measures how long whole frames take and how much memory the process holds. MeasureFrames times
 * the update, the drawing and the end of each frame separately, adds them up to a frame's time,
 * then sorts these times to read the percentiles and the longest from them.
 */
#include "playtest/FrameBench.h"

#include "playtest/Player.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

#include <unistd.h>

namespace Orvanel {
namespace {

constexpr double BytesPerMb = 1 << 20;

template <typename Work>
double MillisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// By nearest rank.
double Percentile(const std::vector<double>& sorted, std::size_t percent) {
    // Rounds the rank up: for 5 frames and 50 percent, (250 + 99) / 100 is 3, so index 2. Needs a
    // non-empty list and a percent of at least 1.
    return sorted[(sorted.size() * percent + 99) / 100 - 1];
}

} // namespace

double ResidentMb() {
    double mappedPages = 0;
    double residentPages = 0;
    // The first two fields count pages; if the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / BytesPerMb;
}

FrameFigures MeasureFrames(Game& game, int count) {
    // Painting left over from the frames before is no part of the first one.
    game.Renderer().FlushPainting();
    game.Renderer().Finish();

    std::vector<double> frames;
    double logicSum = 0;
    const std::clock_t cpuAtStart = std::clock();
    for (int frame = 0; frame < count; ++frame) {
        const double update = MillisecondsOf([&] { game.Update(Player::FrameSeconds); });
        const double draw = MillisecondsOf([&] {
            game.Draw();
            // Waits inside the timed part, so the drawing's time includes work the renderer has
            // only queued.
            game.Renderer().Finish();
        });
        const double commit = MillisecondsOf([&] { game.EndFrame(); });
        frames.push_back(update + draw + commit);
        logicSum += update + commit;
    }
    const double cpuMs = static_cast<double>(std::clock() - cpuAtStart) * 1000 / CLOCKS_PER_SEC;
    std::ranges::sort(frames);
    return {Percentile(frames, 50), Percentile(frames, 99), frames.back(),
            logicSum / count,       cpuMs / count,          ResidentMb()};
}

} // namespace Orvanel
