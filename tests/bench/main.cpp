/*
 * Runs the chosen benchmarks one after another, each in a forked process, and prints their results
 * as one table. A child reports its verdict through its exit status, and the parent gathers these
 * into its own. The peak memory comes last, because the system counts only children that have been
 * waited for.
 */
#include "app/CommandLine.h"
#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "bench/Stage.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Orvanel {
namespace {

constexpr double MostResidentMb = 350;
constexpr double KbPerMb = 1024;

std::vector<Benchmark> AllBenchmarks() {
    std::vector<Benchmark> all = MapBenchmarks();
    std::ranges::move(ScreenBenchmarks(), std::back_inserter(all));
    all.insert(
        all.end(),
        {{"sale", MeasureSale}, {"launch", MeasureLaunch}, {"long-play", MeasureLongPlay}, {"writes", MeasureWrites}});
    return all;
}

/// Runs in a process of its own, so that no figure counts what another benchmark left in memory. True when the
/// benchmark ran to its end and met its targets.
bool RunApart(const Benchmark& benchmark, const Options& options) {
    // A fork copies the buffer too, so text still in it would be printed by both processes.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const Log::Capture quiet;
        Report report;
        try {
            // A failure becomes a missed row, so the table names it and the benchmarks after it
            // still run.
            benchmark.Run(options, report);
        } catch (const std::exception& failure) {
            report.Row(benchmark.Name, fmt::format("failed: {}", failure.what()), "", false);
        }
        // Needed because _Exit ends the process without writing out what is buffered.
        std::fflush(stdout);
        std::_Exit(report.AllMet() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    // A failed fork is ruled out first, since waitpid would take its -1 to mean any child. A child
    // killed by a signal has no exit status to read.
    if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status)) {
        // This report is a temporary whose verdict is lost, hence the false below.
        Report().Row(benchmark.Name, "failed: its process ended early", "", false);
        return false;
    }
    return WEXITSTATUS(status) == EXIT_SUCCESS;
}

void DescribeMachine(const Options& options, Report&) {
    const TempFolder folder;
    double load = 0;
    // Read before the stage starts, so that its game doesn't add to the load.
    getloadavg(&load, 1);
    fmt::print("{}×{} on {}, {} processors, load {:.1f}. CPU is the time of all threads in a frame.\n\n",
               options.Size.Width, options.Size.Height, Stage(options, folder).Player().Game().Renderer().Name(),
               std::thread::hardware_concurrency(), load);
}

double PeakOfChildrenMb() {
    rusage usage{};
    // Gives the largest single process among the children, not their sum, in kilobytes on Linux.
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_maxrss) / KbPerMb;
}

int Bench(int argc, const char* const* argv) {
    std::vector<Benchmark> benchmarks = AllBenchmarks();
    std::vector<std::string> names;
    // Collected before the command line is parsed, as the help lists every name and --only removes
    // benchmarks.
    std::ranges::transform(benchmarks, std::back_inserter(names), &Benchmark::Name);

    CommandLine commandLine("bench", "Measures Orvanel against its targets, in data folders of its own.");
    commandLine.Add("--only", "TEXT", "Only the benchmarks with this in their name: " + Join(names, ' '),
                    [&](const std::string& text) {
                        // Keeps the names that contain the text: "map" leaves map-circles,
                        // map-arms and map-particles.
                        std::erase_if(benchmarks,
                                      [&](const Benchmark& each) { return each.Name.find(text) == std::string::npos; });
                        Require(!benchmarks.empty(), "--only to name a benchmark (see --help)");
                    });
    const std::optional<Options> options = commandLine.Parse(argc, argv);
    if (!options) {
        return EXIT_SUCCESS;
    }

    // Starts a game to learn the renderer's name, and does so in a child, which keeps that game
    // out of the process that all the others are forked from.
    bool allMet = RunApart({"start", DescribeMachine}, *options);
    Report::PrintHead();
    for (const Benchmark& benchmark : benchmarks) {
        // The call stands on the left so that a benchmark runs even after an earlier one has
        // missed.
        allMet = RunApart(benchmark, *options) && allMet;
    }
    Report report;
    report.AtMost("Resident memory, the peak of all the above", PeakOfChildrenMb(), MostResidentMb, "MB");
    return allMet && report.AllMet() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace Orvanel

int main(int argc, char** argv) {
    return Orvanel::RunProgram("bench", [&] { return Orvanel::Bench(argc, argv); });
}
