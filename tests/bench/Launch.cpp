#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "bench/Stage.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace Orvanel {
namespace {

constexpr double MostLaunchMs = 1000;

/// Starts the play-test driver and waits until it has drawn one frame. Its tap then proves the frame playable.
double LaunchMs(const Options& options, const TempFolder& data, const TempFolder& shaderCache) {
    const std::string driver = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
    const std::string command = fmt::format("XDG_CACHE_HOME='{}' '{}' --data-dir '{}' --size {}x{} '{}' 2>/dev/null",
                                            shaderCache.Path(), driver, data.Path(), options.Size.Width,
                                            options.Size.Height, data.Write("launch.txt", "bench 1\ntap settings\n"));

    const auto start = std::chrono::steady_clock::now();
    std::FILE* answers = popen(command.c_str(), "r");
    Require(answers != nullptr, "a process to start");
    std::fgetc(answers);
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    while (std::fgetc(answers) != EOF) {
    }
    Require(pclose(answers) == 0, "the launched game to be playable");
    return time.count();
}

double MedianOfFive(const std::function<double()>& measure) {
    std::array<double, 5> times{};
    std::ranges::generate(times, measure);
    std::ranges::sort(times);
    return times[times.size() / 2];
}

} // namespace

void MeasureLaunch(const Options& options, Report& report) {
    const auto row = [&](std::string_view what, const std::function<double()>& launch) {
        report.AtMost(what, MedianOfFive(launch), MostLaunchMs, "ms");
    };
    const TempFolder shaderCache;
    const TempFolder fullGame;
    Stage(options, fullGame).FillArtHouse();

    row("Launch to the first playable frame: the very first, with no shader cached",
        [&] { return LaunchMs(options, TempFolder(), TempFolder()); });
    row("… a new game", [&] { return LaunchMs(options, TempFolder(), shaderCache); });
    row("… every upgrade and 18 photos", [&] { return LaunchMs(options, fullGame, shaderCache); });
}

} // namespace Orvanel
