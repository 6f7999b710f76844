/*
 * Drives one game through its on-screen controls and checks the coin balance at the start of each
 * frame. The constructor starts the player and keeps a copy of the saved values as the game found
 * them. Finding the way goes by what can be pressed at the moment: the exits are tapped until the
 * play screen's own buttons are reachable, and the moves between maps build on that. Screens met
 * on the way are counted in the report, while a negative balance or a dead end is thrown as a
 * Fault.
 */
#include "soak/Session.h"

#include "core/GameManager.h"
#include "core/Registry.h"
#include "platform/base/Strings.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/ui/Control.h"
#include "soak/Report.h"

#include <algorithm>

namespace Orvanel::Soak {
namespace {

/// By the name of their root objects.
constexpr std::array<std::string_view, 20> Screens{
    "art-house-screen", "backgrounds-sheet",   "draw-types-sheet",     "game-over",       "leaderboard-screen",
    "level-passed",     "popup-DrawType",      "popup-ExtraMergedPen", "popup-Gradient",  "popup-Income",
    "popup-Merge",      "popup-Speed",         "rating-screen",        "settings-screen", "shop-screen",
    "spectator",        "tutorial-draw-types", "tutorial-hold",        "tutorial-sell",   "video-stand-in"};
constexpr std::array<std::string_view, 5> Exits{"close", "popup-close", "video-skip", "next-level", "restart"};

// A little over one second, since the game learns about videos on every 60th frame.
constexpr double SecondsUntilVideosAreKnown = 1.1;
constexpr double SecondsBetweenTries = 0.25;
// With 0.25 s between tries this gives up after 60 s of waiting if no exit ever turns up.
constexpr int MostTriesToLeave = 240;

std::string FigureOf(std::string_view screen) {
    return "shown: " + std::string(screen);
}

// The first match in the order of the shown items, not in the order of the names.
std::optional<UiItem> FindReachable(std::span<const std::string_view> names) {
    for (UiItem& item : UiQuery::ShownItems()) {
        if (item.Interactable && std::ranges::count(names, item.Name) > 0 && Session::IsReachable(item)) {
            return std::move(item);
        }
    }
    return std::nullopt;
}

std::optional<UiItem> FindReachable(std::string_view name) {
    return FindReachable(std::span(&name, 1));
}

} // namespace

Session::Session(const Options& options, std::uint32_t seed, Report& report,
                 const std::function<void(Services&)>& prepare)
    : m_Report(report), m_Player(options, seed, [this, prepare](Services& services) {
          // Runs while m_Player is being built; m_Loaded is declared before it and so already
          // exists. The copy is taken after `prepare`, which may have replaced the store.
          if (prepare) {
              prepare(services);
          }
          m_Loaded = services.Preferences->Values();
      }) {
    Engine::Current().FrameBegan.Subscribe([this](float) { OnFrameBegan(); });
    m_Player.SetVideoMode("finished");
    m_Player.Wait(SecondsUntilVideosAreKnown);
    m_Report.Add("starts");
}

Session::~Session() {
    // Also added when a Fault unwinds the session.
    m_Report.Add("frames", m_Frames);
}

const PreferenceValues& Session::Values() const {
    return Services::Get().Preferences->Values();
}

void Session::OnFrameBegan() {
    ++m_Frames;
    // A damaged balance stays in the store until the game next writes it.
    const auto stored = Values().find(Registry::CoinCount.Key);
    const auto loaded = m_Loaded.find(Registry::CoinCount.Key);
    // A save that starts at -5 is let pass while it still holds -5, but a change to -3 counts as
    // written and fails. The test also keeps std::get away from a loaded value of another type
    // that has not been touched.
    const bool isWritten = stored != Values().end() && (loaded == m_Loaded.end() || *loaded != *stored);
    if (GameManager::Instance()->CoinCount() < 0 || (isWritten && std::get<std::int64_t>(stored->second) < 0)) {
        throw Fault("the balance is negative");
    }
}

bool Session::IsReachable(const UiItem& control) {
    const Control* pressed = UiQuery::ControlAt(control.Pixels.Center());
    // Compares the objects themselves, so a control of the same name that lies on top does not
    // count.
    return pressed && &pressed->Object() == control.Object;
}

void Session::Tap(const UiItem& control) {
    m_Player.PressAt(control.Pixels.Center());
    m_Player.Release();
}

bool Session::TryTap(std::string_view name) {
    const std::optional<UiItem> control = FindReachable(name);
    if (control) {
        Tap(*control);
    }
    return control.has_value();
}

void Session::ReturnToPlay() {
    m_Player.Release();
    for (int tries = 0; tries < MostTriesToLeave; ++tries) {
        // An exit that can still be pressed means something is open, even if it leaves both play
        // buttons uncovered.
        if (FindReachable("settings") && FindReachable("draw-types") && !FindReachable(Exits)) {
            return;
        }
        // Before the tap, so that a screen is counted before its exit closes it, and the fault
        // below can name what the last try saw.
        NoteScreens();
        if (const std::optional<UiItem> exit = FindReachable(Exits)) {
            Tap(*exit);
        } else {
            m_Player.Wait(SecondsBetweenTries);
        }
    }
    throw Fault("there is no way back to the play screen from " +
                Join({m_ShownScreens.begin(), m_ShownScreens.end()}, ' '));
}

bool Session::Open(std::string_view button) {
    ReturnToPlay();
    return TryTap(button);
}

bool Session::GoToMap(int map) {
    // At most MapCount - 1 steps, enough to get from one end to the other. A failed step is not
    // reported here; the comparison at the end decides.
    for (int step = 1; step < MapCount && Registry::ActiveMapIndex() != map; ++step) {
        Open(Registry::ActiveMapIndex() < map ? "next-map" : "previous-map");
    }
    return Registry::ActiveMapIndex() == map;
}

void Session::NoteScreens() {
    std::set<std::string> shown{"map-" + std::to_string(Registry::ActiveMapIndex())};
    for (const UiItem& item : UiQuery::ShownItems()) {
        // Any shown item inside a screen proves that it is up, however deeply it is nested.
        for (const SceneObject* object = item.Object; object; object = object->Parent()) {
            if (std::ranges::count(Screens, object->Name()) > 0) {
                shown.insert(object->Name());
            }
        }
    }
    for (const std::string& screen : shown) {
        // A screen seen on three looks in a row adds 1, 0 and 0. One that closes and returns
        // between two looks is not counted again.
        m_Report.Add(FigureOf(screen), m_ShownScreens.contains(screen) ? 0 : 1);
    }
    m_ShownScreens = std::move(shown);
}

std::vector<std::string> Session::ScreenFigures() {
    std::vector<std::string> figures;
    std::ranges::transform(Screens, std::back_inserter(figures), FigureOf);
    return figures;
}

} // namespace Orvanel::Soak
