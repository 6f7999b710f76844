/*
 * Turns measurements into rows of a Markdown table with a verdict each. The other methods format
 * their figures, decide whether the target is met and pass both to Row, which prints and keeps the
 * overall result.
 */
#include "bench/Report.h"

#include "playtest/FrameBench.h"

#include <fmt/core.h>

#include <cstdio>

namespace Orvanel {
namespace {

constexpr double MostFrameMs = 16.7;
constexpr double MostLogicMs = 0.5;
constexpr double MostGrowthPercent = 5;

} // namespace

void Report::PrintHead() {
    fmt::print("| What | Measured | Target | Result |\n|---|---|---|---|\n");
    std::fflush(stdout);
}

void Report::Row(std::string_view what, std::string_view measured, std::string_view target, bool met) {
    fmt::print("| {} | {} | {} | {} |\n", what, measured, target, met ? "met" : "**missed**");
    std::fflush(stdout);
    // Once a row has missed, the result stays false.
    m_AllMet = m_AllMet && met;
}

void Report::AtMost(std::string_view what, double measured, double limit, std::string_view unit) {
    // The unrounded figure decides: 1000.4 against 1000 prints as "1000 ms" and is still missed.
    Row(what, fmt::format("{:.0f} {}", measured, unit), fmt::format("≤ {:.0f} {}", limit, unit), measured <= limit);
}

void Report::Frames(std::string_view what, const FrameFigures& frames) {
    // Only p99 and logic decide; p50 and CPU are there to be read.
    Row(what,
        fmt::format("p50 {:.1f} ms, p99 {:.1f} ms, logic {:.2f} ms, CPU {:.1f} ms", frames.MedianMs,
                    frames.Percentile99Ms, frames.LogicMs, frames.CpuMs),
        fmt::format("p99 ≤ {} ms, logic ≤ {} ms", MostFrameMs, MostLogicMs),
        frames.Percentile99Ms <= MostFrameMs && frames.LogicMs <= MostLogicMs);
}

void Report::Level(std::string_view what, double earlier, double later, std::string_view unit) {
    // From 200 to 208 is +4% and met, to 212 is +6% and missed. A fall is met, however large.
    const double growth = (later / earlier - 1) * 100;
    Row(what, fmt::format("{:.1f} → {:.1f} {} ({:+.1f}%)", earlier, later, unit, growth),
        fmt::format("≤ +{}%", MostGrowthPercent), growth <= MostGrowthPercent);
}

} // namespace Orvanel
