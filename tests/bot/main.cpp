/*
 * Plays a whole game with the simulated player and tells by the exit code whether its pace is
 * right. The options fill a plan, the game starts with it, and turns follow until the goal is
 * reached or the player is stuck. The diary's figures and the captured log are then judged in one
 * table, which is printed for a stuck run too.
 */
#include "app/CommandLine.h"
#include "bot/CasualPlayer.h"
#include "bot/Targets.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/Time.h"
#include "playtest/Player.h"
#include "support/TempFolder.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace Orvanel::Bot {
namespace {

/// A player who could buy nothing for this long has given up.
constexpr double StuckSeconds = 45 * 60;

// Holds the defaults of a run without options. The option handlers write straight into it, so it
// has to outlive the parsing.
struct Plan {
    int Seed = 1;
    Bot::Habits Habits;
    std::string VideoMode = "finished";
    Bot::Goal Goal = Goal::Everything;
};

template <typename Value>
Value Require(const std::optional<Value>& value, const std::string& text, const char* expected) {
    if (!value) {
        // The message quotes what was typed, as in "abc" is not a whole number.
        throw std::runtime_error(fmt::format("\"{}\" is not {}", text, expected));
    }
    return *value;
}

void AddShare(CommandLine& commandLine, const char* option, const char* help, double& share) {
    commandLine.Add(option, "SHARE", help, [&share](const std::string& text) {
        const std::optional<float> value = ParseFloat(text);
        // An empty optional compares less than 0, so text that is no number is refused in the same
        // way as 1.5.
        share = Require(value >= 0.0f && value <= 1.0f ? value : std::nullopt, text, "a share from 0 to 1");
    });
}

template <typename Value>
void AddChoice(CommandLine& commandLine, const char* option, const char* help, std::map<std::string, Value> choices,
               Value& choice) {
    // The choices are copied into the handler because the parameter is gone once this function
    // returns; the result is written through the reference.
    commandLine.Add(option, "NAME", help, [=, &choice](const std::string& text) {
        choice = Require(choices.contains(text) ? std::optional(choices.at(text)) : std::nullopt, text,
                         "one of the choices that --help lists");
    });
}

void AddOptions(CommandLine& commandLine, Plan& plan) {
    commandLine.Add("--seed", "N", "The random seed (default: 1)",
                    [&](const std::string& text) { plan.Seed = Require(ParseInt(text), text, "a whole number"); });
    commandLine.Add("--video", "MODE", "finished (default) has videos on offer, to be declined; unavailable has none",
                    [&](const std::string& text) { plan.VideoMode = text; });
    AddShare(commandLine, "--hold", "How much of the time the screen is held (default: 0.5)", plan.Habits.HoldShare);
    AddShare(commandLine, "--spend", "Save for a map once upgrades cost more than this share of it (default: 0.1)",
             plan.Habits.SpendShare);
    AddChoice(commandLine, "--sell", "often, when-worth-it (default) or seldom",
              {{"often", Selling::Often}, {"when-worth-it", Selling::WhenWorthIt}, {"seldom", Selling::Seldom}},
              plan.Habits.Selling);
    AddChoice(commandLine, "--until", "opening, second-map, third-map or everything (default)",
              {{"opening", Goal::Opening},
               {"second-map", Goal::SecondMap},
               {"third-map", Goal::ThirdMap},
               {"everything", Goal::Everything}},
              plan.Goal);
}

/// Prints the timeline as it grows. False when the player got stuck.
bool PlayToGoal(CasualPlayer& player, Goal goal) {
    // A reference, so the figures and the timeline grow here as the player takes turns.
    const Diary& diary = player.Diary();
    // Kept across turns, so that each line is printed once.
    std::size_t printed = 0;
    // The figures change when the player next observes the screen. A map opened by the last tap of
    // one turn is therefore noticed during the following turn.
    while (!IsReached(goal, diary.Figures(), Time::Now())) {
        // The last purchase starts at 0, so a player who never buys anything is stuck after 45
        // minutes of play.
        if (Time::Now() - diary.LastPurchase() > StuckSeconds) {
            fmt::print("Stuck: nothing bought since {}.\n", FormatClock(diary.LastPurchase()));
            return false;
        }
        player.TakeTurn();
        for (; printed < diary.Timeline().size(); ++printed) {
            fmt::print("{}\n", diary.Timeline()[printed]);
            std::fflush(stdout);
        }
    }
    return true;
}

/// The pace only counts if no tap started a video, and nothing went wrong on the way.
void JudgeLog(const Log::Capture& log, std::vector<Verdict>& verdicts) {
    // What is not mere information goes to the error stream, so a missed log target can be traced
    // to its lines.
    for (const std::string& line : log.Lines) {
        if (!line.starts_with("info:")) {
            fmt::print(stderr, "{}\n", line);
        }
    }
    verdicts.push_back(CountWithin("videos watched", log.Count("ShowRewarded"), 0, 0));
    verdicts.push_back(CountWithin("errors logged", log.Count("error:"), 0, 0));
}

/// False when a target was missed.
bool PrintVerdicts(const std::vector<Verdict>& verdicts) {
    fmt::print("\n{:<30}{:>9}  {}\n", "figure", "measured", "target");
    for (const Verdict& verdict : verdicts) {
        fmt::print("{:<30}{:>9}  {}{}\n", verdict.Figure, verdict.Measured, verdict.Target,
                   verdict.IsMet ? "" : "  MISSED");
    }
    return std::ranges::all_of(verdicts, &Verdict::IsMet);
}

int Playthrough(int argc, const char* const* argv) {
    Plan plan;
    CommandLine commandLine("playthrough", "Plays a new game of Orvanel as a casual player would, and judges its pace. "
                                           "Without --data-dir the game is saved in a temporary folder.");
    AddOptions(commandLine, plan);
    std::optional<Options> options = commandLine.Parse(argc, argv);
    // Without options there is no game to play, and that is not a failure.
    if (!options) {
        return EXIT_SUCCESS;
    }
    // Declared before the player so that it is destroyed after it, and the folder outlasts the
    // game that saves there.
    const TempFolder folder;
    if (options->DataDir.empty()) {
        options->DataDir = folder.Path();
    }

    // Capturing begins before the game is created, so that messages from its start are judged as
    // well.
    const Log::Capture log;
    // A negative seed wraps around: -1 becomes 4294967295.
    Player finger(*options, static_cast<std::uint32_t>(plan.Seed));
    finger.SetVideoMode(plan.VideoMode);
    // The play screen is complete once its components have started.
    finger.RunFrames(2);
    CasualPlayer player(finger, plan.Habits);
    const bool arrived = PlayToGoal(player, plan.Goal);
    // Quitting comes before the judging, so that errors logged on the way out still count.
    finger.Game().Quit();

    std::vector<Verdict> verdicts = Judge(plan.Goal, player.Diary().Figures());
    JudgeLog(log, verdicts);
    // The table is printed first because a false value on the left would skip the call.
    return PrintVerdicts(verdicts) && arrived ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace Orvanel::Bot

int main(int argc, char** argv) {
    return Orvanel::RunProgram("playthrough", [&] { return Orvanel::Bot::Playthrough(argc, argv); });
}
