// Real kills. A seed makes an errand: a row of purchases, sales, resales and unlocks. It is played through once here,
// to learn the saved game after each action, and then by a child process that is killed on the way: at a random
// moment, or just before or after one of the action's commits. What the child leaves must start, must be the game
// either before the action that it was killed in or after it, and must hold exactly the photos that it has prices for.

#include "collections/ArtManager.h"
#include "core/Registry.h"
#include "platform/backend/sqlite/SqlitePreferenceStorage.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/services/Services.h"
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
#include <filesystem>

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
                             {"selling for a video", {"sell-video"}},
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
    const std::string momentText =
        fmt::format("{}+{}+{}+{}", moment.Step, moment.Microseconds, moment.Commit, moment.AfterCommit ? 1 : 0);
    const char* arguments[] = {"soak",          "victim",   "--seed",           seedText.c_str(), "--data-dir",
                               dataDir.c_str(), "--moment", momentText.c_str(), nullptr};
    pid_t child = 0;
    Require(::posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(arguments), environ) == 0,
            "cannot start the child");
    int status = 0;
    Require(::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
            "the child ended before its kill");
}

/// The victim's saved game, which dies at the commit that it is told of.
class DeadlyStorage final : public PreferenceStorage {
public:
    explicit DeadlyStorage(std::unique_ptr<PreferenceStorage> storage) : m_Storage(std::move(storage)) {}

    /// Counts the commits from now on.
    static void Arm(const KillMoment& moment) { Fuse() = {moment.Commit, moment.AfterCommit}; }

    PreferenceValues Load() override { return m_Storage->Load(); }
    void Commit(const PreferenceChanges& changes) override {
        const bool isFatal = Fuse().CommitsLeft > 0 && --Fuse().CommitsLeft == 0;
        if (isFatal && !Fuse().After) {
            ::raise(SIGKILL);
        }
        m_Storage->Commit(changes);
        if (isFatal) {
            ::raise(SIGKILL);
        }
    }

private:
    struct Timing {
        int CommitsLeft = 0;
        bool After = false;
    };
    static Timing& Fuse() {
        static Timing timing;
        return timing;
    }

    std::unique_ptr<PreferenceStorage> m_Storage;
};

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

/// Every photo file has its price, every price its file, the counts are those of the files, and nothing else is left.
void RequireEveryPhotoPriced(const TempFolder& folder, const PreferenceValues& found) {
    std::set<std::string> priced;
    std::vector<int> counts(MapCount);
    for (const std::string& entry :
         Split(std::get<std::string>(found.find(Registry::SoldArtPiecePrice.Key)->second), ';', Empties::Drop)) {
        const std::vector<int> fields = ParseInts(entry, '-');
        const PhotoId photo{AllMaps.at(fields.at(0)), fields.at(1)};
        priced.insert(ArtManager::FileId(photo) + ".png");
        ++counts.at(IndexOf(photo.Map));
    }
    std::set<std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(folder.Path()) / "Saved")) {
        files.insert(file.path().filename());
    }
    Require(files == priced,
            fmt::format("the photo folder holds {}, the prices are for {}", Join({files.begin(), files.end()}, ' '),
                        Join({priced.begin(), priced.end()}, ' ')));
    Require(std::get<std::string>(found.find(Registry::SoldArtPieceCount.Key)->second) == JoinTerminated(counts, ';'),
            "the photo counts are not those of the photos");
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
    throw Fault(fmt::format("half saved. Against the game before:{}. Against the game after:{}",
                            Join(Differences(step.Before, found, ignored), ';'),
                            Join(Differences(step.After, found, ignored), ';')));
}

KillMoment ChooseMoment(const std::vector<Step>& steps, Dice& dice) {
    const int index = dice.Below(steps.size());
    if (dice.OneIn(2)) {
        // Most actions are saved by their first commit; a sale's photo and a resold photo's deletion lie on each side.
        return {.Step = index, .Commit = dice.Among({1, 1, 2}), .AfterCommit = dice.OneIn(2)};
    }
    // A purchase is saved early in its step, and a sale late, after its photo.
    const double share = std::pow(dice.Between(0, 1), dice.Among({0.5f, 1.0f, 3.0f}));
    return {.Step = index, .Microseconds = Truncate(share * (steps.at(index).Duration / std::chrono::microseconds(1)))};
}

std::string Describe(const KillMoment& moment) {
    if (moment.Commit == 0) {
        return "at a random moment";
    }
    return fmt::format("{} commit {}", moment.AfterCommit ? "after" : "before", moment.Commit);
}

void KillOnce(std::uint32_t errand, const std::vector<Step>& steps, Dice& dice, Report& report) {
    const KillMoment moment = ChooseMoment(steps, dice);
    const Step& step = steps.at(moment.Step);
    const TempFolder folder;
    StageErrand(folder, errand);
    RunToDeath(errand, folder.Path(), moment);
    report.Add("kills");
    Session session(OptionsFor(folder.Path()), errand, report);
    Require(folder.Read("prefs.db.damaged-1").empty(), "the kill damaged the saved game");
    const std::string verdict = Judge(step, session);
    RequireEveryPhotoPriced(folder, session.Values());
    report.Add(fmt::format("killed while {}, {}: {}", step.Name, Describe(moment), verdict));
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
        if (step != moment.Step) {
            return;
        }
        if (moment.Commit > 0) {
            DeadlyStorage::Arm(moment);
        } else {
            OrderOwnKill(moment.Microseconds);
        }
    };
    const auto ended = [&] {
        // A step with fewer commits dies at its end.
        if (step == moment.Step && moment.Commit > 0) {
            ::raise(SIGKILL);
        }
        while (step == moment.Step) {
            ::pause();
        }
        ++step;
    };
    const auto deadlySave = [](Services& services) {
        services.Preferences.reset();
        services.Preferences = std::make_unique<PreferenceStore>(std::make_unique<DeadlyStorage>(
            std::make_unique<SqlitePreferenceStorage>(services.Files->PathOf("prefs.db"))));
    };
    began();
    Report unused;
    Session session(OptionsFor(dataDir), seed, unused, deadlySave);
    ended();
    PlayErrand(session, seed, began, ended);
}

} // namespace Orvanel::Soak
