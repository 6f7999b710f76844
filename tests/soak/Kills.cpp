// Real kills. A seed makes an errand: a row of purchases, sales, resales and unlocks. It is played through once here,
// to learn the saved game after each action, and then by a child process that is killed on the way. What the child
// leaves must start, and must be the game either before the action that it was killed in or after it.

#include "core/Registry.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "soak/Dice.h"
#include "soak/Report.h"
#include "soak/Saves.h"
#include "soak/Session.h"
#include "soak/Tools.h"
#include "support/TempFolder.h"

#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <ctime>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Orvanel::Soak {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int KillsPerErrand = 10;
constexpr int Coins = 5'000'000;
/// Longer than the shop's sweep.
constexpr double SecondsPerAction = 2.5;
constexpr std::string_view Config = R"({"v1.5_useArtHouseButton": 1, "v1.3_popUpEnabled": 0,
                                        "v1.4_sellButtonActivationDelay": 1})";

struct Action {
    std::string Name;
    /// The taps from the play screen. Only the last one changes the player's progress.
    std::vector<std::string> Taps;
};

std::vector<Action> ErrandOf(std::uint32_t seed) {
    std::vector<Action> left{{"buying", {"add-pen"}},
                             {"buying", {"add-scale"}},
                             {"buying", {"add-income"}},
                             {"buying", {"merge"}},
                             {"selling", {"sell"}},
                             {"selling", {"sell-video"}},
                             {"reselling", {"art-house", "slot-0", "resell"}},
                             {"reselling", {"art-house", "slot-0", "resell"}},
                             {"unlocking a slot", {"art-house", "slot-locked", "slot-unlock"}},
                             {"unlocking an accessory", {"shop", "shop-unlock"}},
                             {"unlocking a colour", {"backgrounds", "background-6"}},
                             {"unlocking a map", {"next-map"}}};
    Dice dice(seed);
    std::vector<Action> errand;
    while (!left.empty()) {
        const auto next = left.begin() + dice.Below(left.size());
        errand.push_back(*next);
        left.erase(next);
    }
    return errand;
}

void StageErrand(const TempFolder& folder, std::uint32_t seed) {
    const Maps map = AllMaps.at(seed % 2);
    PreferenceValues save = RichSave(map, Coins);
    save["LastOpenedMapIndexKey"] = IndexOf(map);
    Stage(folder, save);
    folder.Write("remote.json", Config);
}

Options OptionsFor(const std::string& dataDir) {
    return {.DataDir = dataDir, .RemoteConfig = dataDir + "/remote.json", .Size = Session::SmallPhone};
}

/// Calls `began` just before each action's last tap, and `ended` once it has had all its effects.
void PlayErrand(Session& session, std::uint32_t seed, const std::function<void()>& began,
                const std::function<void()>& ended) {
    for (const Action& action : ErrandOf(seed)) {
        session.ReturnToPlay();
        session.Player().Wait(SecondsPerAction);
        for (const std::string& control : std::span(action.Taps).first(action.Taps.size() - 1)) {
            session.TryTap(control);
            session.Player().Wait(0.5);
        }
        began();
        session.TryTap(action.Taps.back());
        session.Player().Wait(SecondsPerAction);
        ended();
    }
}

/// A stretch of the errand in which a kill can fall.
struct Step {
    std::string Name;
    Clock::duration Duration;
    PreferenceValues Before;
    PreferenceValues After;
};

/// The start-up, and then a step an action.
std::vector<Step> Rehearse(std::uint32_t seed) {
    const TempFolder folder;
    StageErrand(folder, seed);
    Report unused;
    Clock::time_point began = Clock::now();
    Session session(OptionsFor(folder.Path()), seed, unused);
    std::vector<Step> steps{{"starting", Clock::now() - began, session.Values(), session.Values()}};
    const std::vector<Action> errand = ErrandOf(seed);
    PlayErrand(
        session, seed, [&] { began = Clock::now(); },
        [&] {
            steps.push_back(
                {errand.at(steps.size() - 1).Name, Clock::now() - began, steps.back().After, session.Values()});
        });
    return steps;
}

/// Runs this program again as the victim, until it is dead.
void RunToDeath(std::uint32_t seed, const std::string& dataDir, KillMoment moment) {
    const std::string seedText = std::to_string(seed);
    const std::string momentText = fmt::format("{}+{}", moment.Step, moment.Microseconds);
    const char* arguments[] = {"soak",          "victim",   "--seed",           seedText.c_str(), "--data-dir",
                               dataDir.c_str(), "--moment", momentText.c_str(), nullptr};
    pid_t child = 0;
    Require(::posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(arguments), environ) == 0,
            "cannot start the child");
    int status = 0;
    Require(::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
            "the child ended before its kill");
}

/// The kernel's timer sends the signal. A killer process would come late whenever it had to wait for a processor.
void OrderOwnKill(int microseconds) {
    constexpr int Million = 1'000'000;
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // A time of zero would disarm the timer.
    const itimerspec delay{.it_value = {microseconds / Million, microseconds % Million * 1000 + 1}};
    timer_t timer{};
    Require(::timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 && ::timer_settime(timer, 0, &delay, nullptr) == 0,
            "cannot set the timer");
}

/// A sale writes its photo first, and a readable photo is never thrown away: one more, without a price, may be left.
bool HasOnlyAnUnsoldPhotoMore(const Step& step, const PreferenceValues& found, Keys ignored) {
    ignored.emplace(Registry::SoldArtPieceCount.Key);
    const auto counts = found.find(Registry::SoldArtPieceCount.Key);
    return step.Name == "selling" && Differences(step.Before, found, ignored).empty() &&
           counts->second == step.After.at(counts->first);
}

/// Returns how the kill left the action.
std::string Judge(const Step& step, const Session& session) {
    Keys ignored = ClockKeys();
    // The shop saves an accessory with its payment, but puts it on only after the sweep.
    ignored.emplace("EquippedAccessoriesKey");
    // The game has by now brought the counts and prices in line with the photo files, so those are judged too.
    const PreferenceValues& found = session.Values();
    if (Differences(step.After, found, ignored).empty()) {
        return Differences(step.Before, step.After, ignored).empty() ? "nothing to save" : "saved whole";
    }
    if (Differences(step.Before, found, ignored).empty()) {
        return "not begun";
    }
    Require(HasOnlyAnUnsoldPhotoMore(step, found, ignored),
            fmt::format("half saved. Against the game before:{}. Against the game after:{}",
                        Join(Differences(step.Before, found, ignored), ';'),
                        Join(Differences(step.After, found, ignored), ';')));
    return "not begun but for its photo";
}

void KillOnce(std::uint32_t errand, const std::vector<Step>& steps, Dice& dice, Report& report) {
    const int index = dice.Below(steps.size());
    const Step& step = steps.at(index);
    // A purchase is saved early in its step, and a sale late, after its photo.
    const double share = std::pow(dice.Between(0, 1), dice.Among({0.5f, 1.0f, 3.0f}));
    const TempFolder folder;
    StageErrand(folder, errand);
    RunToDeath(errand, folder.Path(), {index, Truncate(share * (step.Duration / std::chrono::microseconds(1)))});
    report.Add("kills");
    Session session(OptionsFor(folder.Path()), errand, report);
    Require(folder.Read("prefs.db.damaged-1").empty(), "the kill damaged the saved game");
    report.Add(fmt::format("killed while {}: {}", step.Name, Judge(step, session)));
    session.ReturnToPlay();
}

} // namespace

void RunKills(std::uint32_t seed, int kills, Report& report) {
    for (int done = 0; done < kills; done += KillsPerErrand, ++seed) {
        const int count = std::min(KillsPerErrand, kills - done);
        report.RunCase(seed, fmt::format("{} kills", count), [&] {
            const std::vector<Step> steps = Rehearse(seed);
            Dice dice(seed);
            for (int kill = 0; kill < count; ++kill) {
                KillOnce(seed, steps, dice, report);
            }
        });
    }
}

void RunVictim(std::uint32_t seed, const std::string& dataDir, KillMoment moment) {
    const Log::Capture quiet;
    int step = 0;
    const auto began = [&] {
        if (step == moment.Step) {
            OrderOwnKill(moment.Microseconds);
        }
    };
    const auto ended = [&] {
        while (step == moment.Step) {
            ::pause();
        }
        ++step;
    };
    began();
    Report unused;
    Session session(OptionsFor(dataDir), seed, unused);
    ended();
    PlayErrand(session, seed, began, ended);
}

} // namespace Orvanel::Soak
