/*
 * Measures how long the play-test driver takes from the start of its process to its first answer.
 * Each row is the median of five launches and is held to one second. The rows differ in the data
 * folder, the shader cache and the remote configuration that the launches are given. A launch also
 * has to carry out a tap and exit with success, or the benchmark throws.
 */
#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "bench/Stage.h"
#include "platform/base/Assets.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace Orvanel {
namespace {

constexpr double MostLaunchMs = 1000;

/// Just under the largest configuration file that is read: a level order that names one wide range again and again.
std::string WithHugeLevelOrder(std::string configuration) {
    // Each round adds 8 characters to the first 7, so the loop stops after 487,500 rounds at
    // 3,900,007, slightly over this length.
    constexpr std::size_t Length = 3'900'000;
    std::string order = "1-10000";
    while (order.size() < Length) {
        order += ",1-10000";
    }
    nlohmann::json remote = nlohmann::json::parse(configuration);
    // The value is a string that itself holds JSON, hence a dump inside the dump.
    remote["levelConfig"] = nlohmann::json{{"LevelOrder", order}}.dump();
    return remote.dump();
}

/// Starts the play-test driver and waits until it has drawn one frame. Its tap then proves the frame playable.
double LaunchMs(const Options& options, const TempFolder& data, const TempFolder& shaderCache,
                const std::string& remoteConfig = Assets::Path("remote-config.json")) {
    // The link leads to the running benchmark, and the driver is expected in the same folder.
    const std::string driver = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
    const std::string command =
        fmt::format("XDG_CACHE_HOME='{}' '{}' --data-dir '{}' --remote-config '{}' --size {}x{} '{}' 2>/dev/null",
                    shaderCache.Path(), driver, data.Path(), remoteConfig, options.Size.Width, options.Size.Height,
                    data.Write("launch.txt", "bench 1\ntap settings\n"));

    const auto start = std::chrono::steady_clock::now();
    std::FILE* answers = popen(command.c_str(), "r");
    Require(answers != nullptr, "a process to start");
    // Blocks until the first byte of output arrives, which stops the clock. The time includes the
    // shell that popen starts.
    std::fgetc(answers);
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    // Reads the rest to its end, so that the driver can't stall on a full pipe while pclose waits
    // for it.
    while (std::fgetc(answers) != EOF) {
    }
    Require(pclose(answers) == 0, "the launched game to be playable");
    return time.count();
}

// Sorts the times and takes the third, so that one slow launch doesn't count: 900, 400, 420, 410
// and 430 give 420.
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
    // Empty at first and shared by the later rows. Should the first launch to use it be slow, the
    // median drops that one.
    const TempFolder shaderCache;
    const TempFolder fullGame;
    // The stage is a temporary, so its game has ended before the launches below open the same
    // folder.
    Stage(options, fullGame).FillArtHouse();

    row("Launch to the first playable frame: the very first, with no shader cached",
        [&] { return LaunchMs(options, TempFolder(), TempFolder()); });
    row("… a new game", [&] { return LaunchMs(options, TempFolder(), shaderCache); });
    row("… every upgrade and 18 photos", [&] { return LaunchMs(options, fullGame, shaderCache); });

    const TempFolder configuration;
    const std::string hugeOrder =
        configuration.Write("remote.json", WithHugeLevelOrder(Assets::Read("remote-config.json")));
    row("… a new game whose remote level order repeats one range for 3.9 MB",
        [&] { return LaunchMs(options, TempFolder(), shaderCache, hugeOrder); });
}

} // namespace Orvanel
