/*
 * Compares a play-through's figures with the pace the game is tuned for. The goal decides both
 * when the run may end and which verdicts are added. Each verdict carries ready texts for the
 * table and a flag for the result; times are in seconds and both ends of a range are allowed.
 */
#include "bot/Targets.h"

#include "bot/Diary.h"

#include <fmt/core.h>

#include <algorithm>

namespace Orvanel::Bot {
namespace {

constexpr double Minutes = 60;
constexpr double OpeningSeconds = 3 * Minutes;

// A time that was never reached is shown as "never" and misses its target.
Verdict TimeWithin(std::string figure, std::optional<double> seconds, double least, double most) {
    return {std::move(figure), seconds ? FormatClock(*seconds) : "never",
            fmt::format("{} to {}", FormatClock(least), FormatClock(most)),
            seconds && *seconds >= least && *seconds <= most};
}

// Empty when either end is missing, which then reads as "never" in the verdict.
std::optional<double> Between(std::optional<double> from, std::optional<double> to) {
    return from && to ? std::optional(*to - *from) : std::nullopt;
}

} // namespace

Verdict CountWithin(std::string figure, int count, int least, int most) {
    // Equal bounds are shown as one number, "100" and not "100 to 100".
    return {std::move(figure), std::to_string(count),
            least == most ? std::to_string(least) : fmt::format("{} to {}", least, most),
            count >= least && count <= most};
}

bool IsReached(Goal goal, const Figures& figures, double now) {
    switch (goal) {
    case Goal::Opening: return now >= OpeningSeconds;
    case Goal::SecondMap: return figures.Opened[1].has_value();
    case Goal::ThirdMap: return figures.Opened[2].has_value();
    case Goal::Everything: break;
    }
    // Every map needs its time here, not only the last one.
    return std::ranges::all_of(figures.FullyUpgraded, &std::optional<double>::has_value);
}

std::vector<Verdict> Judge(Goal goal, const Figures& figures) {
    std::vector<Verdict> verdicts = {
        TimeWithin("first purchase", figures.FirstPurchase, 0, 15),
        TimeWithin("longest with nothing to buy", figures.LongestWait, 0, 3 * Minutes),
        CountWithin("first rank", figures.FirstRank, 100, 100),
        CountWithin("best rank", figures.BestRank, 1, goal == Goal::Everything ? 1 : 60),
        // Three merged pens earn less as one, so the rank gives way a little now and then.
        CountWithin("most places lost in a minute", figures.WorstRankFall, 0, 8),
    };
    // These comparisons rely on the goals being declared from the shortest run to the longest.
    // ThirdMap gets both map openings, but not the final upgrading time.
    if (goal >= Goal::SecondMap) {
        verdicts.push_back(TimeWithin("longest saving for a map", figures.LongestSaving, 0, 15 * Minutes));
        verdicts.push_back(TimeWithin("second map opened", figures.Opened[1], 10 * Minutes, 20 * Minutes));
    }
    if (goal >= Goal::ThirdMap) {
        verdicts.push_back(TimeWithin("third map opened", figures.Opened[2], 25 * Minutes, 50 * Minutes));
    }
    if (goal == Goal::Everything) {
        verdicts.push_back(TimeWithin("upgrading the third map", Between(figures.Opened[2], figures.FullyUpgraded[2]),
                                      0, 20 * Minutes));
    }
    return verdicts;
}

} // namespace Orvanel::Bot
