#pragma once

#include "platform/base/Log.h"
#include "platform/services/Services.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvanel {

class Player;
class TempFolder;

struct TestGameOptions {
    /// The saved game to start from: `{{"CoinCountKey", 500}, {"MapPenLevelsKeys", "1,1,/0,/0,"}}`.
    PreferenceValues Saved;
    /// The remote configuration's JSON. None gives the shipped file, "{}" the built-in defaults.
    std::optional<std::string> RemoteConfig;
    unsigned Seed = 1;
    /// The first scene; empty for the one the game starts in.
    std::string Scene;
    WindowSize Size{540, 960};
    /// As `--debug`: keys reach the play scene.
    bool Debug = false;
    /// Runs before the first scene of every start, to substitute services or prepare files.
    std::function<void(Services&)> Prepare;
};

/// A line of analytics.jsonl.
struct RecordedEvent {
    std::string Service;
    std::string Name;
    /// Compact JSON in the order sent: `{"level":1,"source":"AddPen"}`.
    std::string Params;
};

/// The shipped game without a display, in a temporary data folder, played through real input at 1/60 s a frame.
/// It is ready to play once constructed. One runs at a time. An action that a player could not perform (a tap on a
/// hidden or covered control) throws, which fails the test with the reason. Videos finish unless told otherwise; the
/// game learns whether one is available on every 60th frame, so wait a second before asking for one.
class TestGame final {
public:
    explicit TestGame(TestGameOptions options = {});
    ~TestGame();

    void Wait(double seconds);
    void Frames(int count);
    /// Runs until the condition holds; false when it still does not after that many seconds.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds);

    void Tap(std::string_view name);
    /// The pointer, on a free part of the screen.
    void Hold(double seconds);
    void Press();
    void Release();
    /// Presses a control and keeps it down until `Release`.
    void Press(std::string_view name);
    /// In pixels; positive is right and down.
    void Drag(std::string_view name, float dx, float dy);
    void Key(std::string_view key);

    /// "finished", "skipped", "failed" or "unavailable"; "stand-in" shows the screen that a player sees.
    void Video(std::string_view mode);

    bool IsShown(std::string_view name) const;
    /// Shown, enabled and not covered.
    bool CanTap(std::string_view name) const;
    bool IsInteractable(std::string_view name) const;
    /// A label's text, or a control's main label. Throws when it is not shown.
    std::string Text(std::string_view name) const;
    void Screenshot(const std::string& file);

    /// Quits as a player would, and starts again on the same data folder.
    void Restart();
    /// Starts again as after a kill: only what had been committed is kept.
    void KillAndRestart();
    /// The application is paused (minimised) and resumed.
    void PauseAndResume();

    /// The events sent since the start or `ClearEvents`: all of them, or those of one service.
    std::vector<RecordedEvent> Events(std::string_view service = {}) const;
    std::vector<std::string> EventNames(std::string_view service) const;
    void ClearEvents();

    /// How many lines logged so far contain the text.
    int CountLogged(std::string_view text) const;

    /// The store as the game sees it, flushed or not.
    PreferenceStore& Preferences() const;
    /// What prefs.db holds for the key right now; none when it is absent or of another type.
    std::optional<int> SavedInt(std::string_view key) const;
    std::optional<std::string> SavedString(std::string_view key) const;
    const DataFolder& Files() const;

private:
    void Start();

    TestGameOptions m_Options;
    std::string m_VideoMode = "finished";
    std::size_t m_ClearedEvents = 0;
    std::unique_ptr<TempFolder> m_Folder;
    Log::Capture m_Log;
    std::unique_ptr<Player> m_Player;
};

} // namespace Orvanel
