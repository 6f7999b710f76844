// Random play. No exception, no negative balance, every screen has a way out, the hold never sticks, and a restart
// brings back the game that was left.

#include "core/GameManager.h"
#include "core/Registry.h"
#include "machines/Machine.h"
#include "platform/base/Strings.h"
#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"
#include "playtest/Aim.h"
#include "soak/Dice.h"
#include "soak/Report.h"
#include "soak/Saves.h"
#include "soak/Session.h"
#include "soak/Tools.h"
#include "support/TempFolder.h"

#include <fmt/core.h>

namespace Orvanel::Soak {
namespace {

using Kind = WindowEvent::Kind;

constexpr int FramesPerCase = 12'500;
constexpr int MostTriesToAim = 12;
/// For the hold to fade and a merge to land.
constexpr double SecondsToSettle = 2;
constexpr std::array Sizes{Session::SmallPhone, WindowSize{240, 320}, WindowSize{180, 420}};
/// Every pop-up and the rating within a case.
constexpr std::string_view PushyConfig = R"({
    "v1.5_useArtHouseButton": 1, "v1.5_useLeaderboard": 1, "rateUsSeconds": "60,540,600",
    "v1.4_firstPopUpTimes": "5,10,20", "v1.4_popUpIntervals": "35,25,30", "v1.4_popUpTriggers": "1,1,1",
    "v1.4_popUpTriggersIntervals": "2,2,1", "v1.4_sellButtonActivationDelay": 2})";

struct Start {
    std::string Title;
    PreferenceValues Save;
};

// Neighbouring seeds go round through a start on each map, a new game and the tutorial. With three
// maps, seed 9 gives 9 % 5 = 4, the tutorial. The coins are drawn before the kind is looked at, so
// a new game uses up that roll too.
Start ChooseStart(std::uint32_t seed, Dice& dice) {
    const int coins = dice.Among({0, 900, 150'000, 20'000'000, MaxInt - 50});
    const int kind = static_cast<int>(seed % (MapCount + 2));
    if (kind < MapCount) {
        return {fmt::format("map {} with {} coins", kind, coins), RichSave(AllMaps.at(kind), coins)};
    }
    if (kind == MapCount) {
        return {"a new game", {}};
    }
    return {fmt::format("the tutorial with {} coins", coins),
            {{"CoinCountKey", coins}, {"TutorialStageKey", dice.Below(3)}}};
}

/// What the play screen shows of the player's progress, to tell whether the game as played is the game as saved.
PreferenceValues ShownProgress() {
    // Needs the play screen, where the three buttons are. The values go under readable names into
    // a PreferenceValues, so that RequireSame can compare them like saved games.
    GameManager& game = *GameManager::Instance();
    Machine& machine = *game.ActiveMachine();
    PreferenceValues shown{{"the balance", game.CoinCount()},
                           {"the rate", FormatFixed(machine.GetEarningPerSecond(false), 2)},
                           {"merging", machine.IsMergeable()}};
    for (const char* name : {"add-pen", "add-scale", "add-income"}) {
        shown[name] = Aim::Require(name).Text;
    }
    return shown;
}

// Plays one case as a row of random actions. Restart replaces the session in the middle of play,
// so the methods ask for the player and the game manager anew instead of keeping them.
class Monkey final {
public:
    Monkey(const Options& options, Dice& dice, Report& report) : m_Options(options), m_Dice(dice), m_Report(report) {
        m_Session.emplace(m_Options, m_Dice.Roll(), m_Report);
    }

    void Play(int frames) {
        // Restart begins a session with its own frame count, so the frames of the sessions before
        // it are added. An action is not cut short, so the last one can run past the limit.
        while (m_EarlierFrames + m_Session->Frames() < frames) {
            (this->*ChooseAction())();
            m_Session->NoteScreens();
        }
        RestartAtRest();
    }

private:
    using Action = void (Monkey::*)();

    // Takes the chances off the roll one by one until it falls below zero: 610 leaves 126, 66 and
    // 6, and then -44 at Drag. The chances must add up to 1000, so a new action has to take its
    // share from another.
    Action ChooseAction() {
        constexpr std::pair<Action, int> ByChanceInThousand[] = {
            {&Monkey::TapControl, 484},  {&Monkey::TapAnywhere, 60}, {&Monkey::Hold, 60},
            {&Monkey::Drag, 50},         {&Monkey::TurnWheel, 20},   {&Monkey::Wait, 130},
            {&Monkey::ChangeVideos, 40}, {&Monkey::Interrupt, 30},   {&Monkey::Stall, 15},
            {&Monkey::Draw, 15},         {&Monkey::EndLevel, 4},     {&Monkey::CheckWayOut, 60},
            {&Monkey::CheckHold, 30},    {&Monkey::Restart, 2}};
        int roll = m_Dice.Below(1000);
        for (const auto& [action, chance] : ByChanceInThousand) {
            if ((roll -= chance) < 0) {
                return action;
            }
        }
        throw std::logic_error("the chances do not add up");
    }

    Orvanel::Player& Player() { return m_Session->Player(); }

    /// Sometimes a little outside the screen, where a drag can end.
    Vec2 AnyPoint() {
        return Screen::Current().Size() * Vec2{m_Dice.Between(-0.02f, 1.02f), m_Dice.Between(-0.02f, 1.02f)};
    }

    Vec2 AnyControl() {
        std::vector<UiItem> controls = UiQuery::ShownItems();
        std::erase_if(controls, [](const UiItem& item) { return !item.IsControl; });
        // An unreachable control costs a try and can be picked again. With no controls at all, the
        // dice are not asked to choose from an empty list.
        for (int tries = 0; tries < MostTriesToAim && !controls.empty(); ++tries) {
            if (const UiItem control = m_Dice.Among(controls); Session::IsReachable(control)) {
                return control.Pixels.Center();
            }
        }
        return AnyPoint();
    }

    void TapAt(Vec2 pixel) {
        Player().PressAt(pixel);
        Player().Release();
        m_Report.Add("taps");
    }

    void TapControl() { TapAt(AnyControl()); }
    void TapAnywhere() { TapAt(AnyPoint()); }
    void Wait() { Player().Wait(m_Dice.Between(0, 1.5f)); }

    /// The finger stays down into the next action.
    void Hold() {
        // Nothing here releases the finger. A later tap, drag or CheckHold does, and an action
        // drawn before that can run with the finger down.
        Player().PressAt(m_Dice.OneIn(3) ? AnyControl() : AnyPoint());
        Player().Wait(m_Dice.Between(0, 3));
        m_Report.Add("holds");
    }

    void Drag() {
        const Vec2 from = AnyControl();
        const Vec2 to = AnyPoint();
        const int frames = 1 + m_Dice.Below(12);
        Player().PressAt(from);
        for (int frame = 1; frame <= frames; ++frame) {
            // The last step has a share of 1, so the finger ends exactly on the target: four
            // frames give 0.25, 0.5, 0.75 and 1.
            Player().MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        }
        Player().Release();
        m_Report.Add("drags");
    }

    void TurnWheel() {
        Player().Game().Handle({Kind::PointerMoved, AnyPoint()});
        Player().Game().Handle({Kind::WheelTurned, {m_Dice.Between(-3, 3), m_Dice.Between(-30, 30)}});
        Player().RunFrames(1);
    }

    void ChangeVideos() {
        // The doubled entry makes a finished video twice as likely as any other outcome, two in
        // six.
        Player().SetVideoMode(m_Dice.Among({"finished", "finished", "stand-in", "skipped", "failed", "unavailable"}));
    }

    void Interrupt() {
        if (m_Dice.OneIn(2)) {
            Player().Game().Handle({Kind::FocusLost});
        } else {
            Player().Game().Handle({Kind::Paused});
            Player().Game().Handle({Kind::Resumed});
        }
        m_Report.Add("pauses and lost focus");
    }

    /// One long frame.
    void Stall() {
        Player().Game().Update(m_Dice.Between(0, 3));
        Player().Game().EndFrame();
    }

    void Draw() {
        Player().Game().Draw();
        m_Report.Add("frames drawn");
    }

    /// No tap leads to the two screens that end a level.
    void EndLevel() {
        m_Session->ReturnToPlay();
        GameManager& game = *GameManager::Instance();
        m_Dice.OneIn(2) ? game.ProgressGame() : game.GameOver();
    }

    void CheckWayOut() {
        m_Session->ReturnToPlay();
        m_Report.Add("ways out checked");
    }

    void CheckHold() {
        // A Hold may have left the finger down. After the release the game gets two frames to let
        // go before anything is judged.
        Player().Release();
        Player().RunFrames(2);
        const GameManager& game = *GameManager::Instance();
        Require(!Input::PointerHeld(), "the pointer stays down");
        Require(!game.ButtonDown, "a button stays down");
        // The map may have changed during a hold, so the machines that are not active are asked
        // too.
        for (const Maps map : AllMaps) {
            Require(!game.MachineOf(map)->IsHolding(), fmt::format("the hold sticks on map {}", IndexOf(map)));
        }
    }

    /// In the middle of anything. Half of the time the game gets no chance to save on its way out.
    void Restart() {
        // Compares twice, so that the complaint tells where it went wrong: first what was left
        // with what the new session loaded, then what it loaded with what its start made of it.
        Keys mayBeLost = ClockKeys();
        if (m_Dice.OneIn(2)) {
            Player().Game().Quit();
            // After a proper exit nothing may be lost, not even the clocks.
            mayBeLost.clear();
        } else {
            // These are saved with whatever is saved next.
            mayBeLost.insert({"SoundPrefKey", "VibrationPrefKey"});
        }
        // Read after Quit, so that its last changes count, and before emplace destroys the session
        // that holds the values.
        const PreferenceValues left = m_Session->Values();
        m_EarlierFrames += m_Session->Frames();
        // The old session is destroyed before the new one is built, so the two are never open on
        // the same folder together.
        m_Session.emplace(m_Options, m_Dice.Roll(), m_Report);
        RequireSame(left, m_Session->Loaded(), mayBeLost, "the restart lost progress:");
        Keys mayChange = ClockKeys();
        // A start on a later map ends the tutorial.
        mayChange.insert("TutorialFinishedKey");
        RequireSame(m_Session->Loaded(), m_Session->Values(), mayChange, "the start changed the saved game:");
        m_Report.Add("restarts");
    }

    /// Without a boost or a hold, which are not saved, the screen must look as it did.
    void RestartAtRest() {
        m_Session->ReturnToPlay();
        // The particle machine has no rate without its boosts.
        Player().Wait(Registry::ActiveMap() == Maps::Rotating2D ? Boost::Duration : 0);
        // Settles once even without a countdown, and again as long as one is on the screen. One
        // that never ran out would end in the alarm of RunCase.
        do {
            Player().Wait(SecondsToSettle);
        } while (Aim::Find("countdown-0") || Aim::Find("countdown-1") || Aim::Find("countdown-2"));
        const PreferenceValues shown = ShownProgress();
        Restart();
        RequireSame(shown, ShownProgress(), {}, "the restart shows another game:");
    }

    static void RequireSame(const PreferenceValues& before, const PreferenceValues& after, const Keys& ignored,
                            const std::string& complaint) {
        const std::vector<std::string> differences = Differences(before, after, ignored);
        Require(differences.empty(), complaint + Join(differences, ';'));
    }

    Options m_Options;
    Dice& m_Dice;
    Report& m_Report;
    std::optional<Session> m_Session;
    std::int64_t m_EarlierFrames = 0;
};

} // namespace

void RunMonkey(std::uint32_t seed, int frames, Report& report) {
    for (const std::string& figure : Session::ScreenFigures()) {
        // Adding zero enters the figure, so one that never grows is listed with 0 rather than left
        // out.
        report.Add(figure, 0);
    }
    // Cases are played whole: 30,000 frames make three cases, which is 37,500 frames.
    for (int planned = 0; planned < frames; planned += FramesPerCase, ++seed) {
        // The start, the screen size, the settings and the play draw from these dice in turn, so
        // one more draw in between changes the rest of the case.
        Dice dice(seed);
        const Start start = ChooseStart(seed, dice);
        report.RunCase(seed, start.Title, [&] {
            const TempFolder folder;
            Stage(folder, start.Save);
            Options options{.DataDir = folder.Path(), .Size = dice.Among(Sizes)};
            if (!dice.OneIn(4)) {
                options.RemoteConfig = folder.Write("remote.json", dice.OneIn(8) ? "{}" : PushyConfig);
            }
            Monkey(options, dice, report).Play(FramesPerCase);
        });
    }
}

} // namespace Orvanel::Soak
