/*
 * Runs the game in a temporary data folder, so that a test can play it and then look at what it
 * shows, saves and sends. Every start builds a new Player on the same folder with the same
 * options, which is how saves and the event journal carry over a restart. Actions are passed to
 * the Player, with Aim finding the controls. Questions about committed values and events are
 * answered from the files in the folder, not from the game's memory.
 */
#include "support/TestGame.h"

#include "platform/backend/sqlite/SaveFile.h"
#include "platform/base/Strings.h"
#include "playtest/ActionError.h"
#include "playtest/Aim.h"
#include "playtest/Player.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <iostream>

namespace Orvanel {
namespace {

constexpr std::string_view SaveName = "prefs.db";

/// Reads a save beside the game that has it open.
class SaveReader final : public PreferenceStorage {
public:
    explicit SaveReader(std::string path) : m_Path(std::move(path)) {}

    // Opens the file anew for each load, so it sees what has been committed by then.
    PreferenceValues Load() override { return SaveFile(m_Path).Read(); }
    void Commit(const PreferenceChanges&) override { throw std::logic_error("a reader does not write"); }

private:
    std::string m_Path;
};

// A fresh store for each question, so that no values from an earlier read linger.
PreferenceStore SavedIn(const TempFolder& folder) {
    return PreferenceStore(std::make_unique<SaveReader>(folder.PathOf(SaveName)));
}

std::vector<std::string> JournalLines(const TempFolder& folder) {
    return Split(folder.Read("analytics.jsonl"), '\n', Empties::Drop);
}

} // namespace

TestGame::TestGame(TestGameOptions options) : m_Options(std::move(options)), m_Folder(std::make_unique<TempFolder>()) {
    // With no saved values no file is made, and the game starts without a save.
    if (!m_Options.Saved.empty()) {
        SaveFile::Create(m_Folder->PathOf(SaveName), m_Options.Saved);
    }
    Start();
}

TestGame::~TestGame() {
    // When an exception leaves the test body, this runs before the framework has recorded a
    // failure, so the exception is looked for as well.
    if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0) {
        std::cerr << "The game's log:\n" << JoinTerminated(m_Log.Lines, '\n');
    }
}

void TestGame::Start() {
    // The old game must be gone before the next is built, as only one runs at a time. No Quit
    // happens here; that is what sets a kill apart from a restart.
    m_Player.reset();
    const Options options{
        .DataDir = m_Folder->Path(),
        .RemoteConfig = m_Options.RemoteConfig ? m_Folder->Write("remote-config.json", *m_Options.RemoteConfig) : "",
        .Size = m_Options.Size,
        .Scene = m_Options.Scene,
        .Debug = m_Options.Debug};
    m_Player = std::make_unique<Player>(options, m_Options.Seed, m_Options.Prepare);
    // A new Player knows nothing of the mode that the test chose for the last one.
    m_Player->SetVideoMode(m_VideoMode);
}

void TestGame::Wait(double seconds) {
    m_Player->Wait(seconds);
}

void TestGame::Frames(int count) {
    m_Player->RunFrames(count);
}

bool TestGame::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first frame and again after the last: 0.5 s allows 30
    // frames and 31 checks, and a condition that already holds runs no frame.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= seconds * Player::FramesPerSecond) {
            return false;
        }
        Frames(1);
    }
    return true;
}

void TestGame::Tap(std::string_view name) {
    m_Player->Tap(name);
}

void TestGame::Hold(double seconds) {
    m_Player->Hold(seconds);
}

void TestGame::Press() {
    m_Player->PressAt(Aim::FreeSpot());
}

void TestGame::Press(std::string_view name) {
    m_Player->PressAt(Aim::ToTap(name));
}

void TestGame::Release() {
    m_Player->Release();
}

void TestGame::Drag(std::string_view name, float dx, float dy) {
    m_Player->Drag(name, {dx, dy});
}

void TestGame::Key(std::string_view key) {
    m_Player->Key(std::string(key));
}

void TestGame::Video(std::string_view mode) {
    m_Player->SetVideoMode(mode);
    // Kept for the next start.
    m_VideoMode = mode;
}

bool TestGame::IsShown(std::string_view name) const {
    return Aim::Find(name).has_value();
}

bool TestGame::CanTap(std::string_view name) const {
    try {
        // Called only for its ActionError, thrown when a player could not tap there; the spot
        // itself is not used. Whether the control is enabled is asked separately.
        Aim::ToTap(name);
        return IsInteractable(name);
    } catch (const ActionError&) {
        return false;
    }
}

bool TestGame::IsInteractable(std::string_view name) const {
    const std::optional<UiItem> item = Aim::Find(name);
    return item && item->Interactable;
}

std::string TestGame::Text(std::string_view name) const {
    return Aim::Require(name).Text;
}

void TestGame::Screenshot(const std::string& file) {
    m_Player->Screenshot(file);
}

void TestGame::Restart() {
    // Quitting first gives the game its normal end, and with it the chance to save.
    m_Player->Game().Quit();
    Start();
}

void TestGame::KillAndRestart() {
    Start();
}

void TestGame::PauseAndResume() {
    m_Player->Game().Handle({WindowEvent::Kind::Paused});
    m_Player->Game().Handle({WindowEvent::Kind::Resumed});
}

std::vector<RecordedEvent> TestGame::Events(std::string_view service) const {
    const std::vector<std::string> lines = JournalLines(*m_Folder);
    std::vector<RecordedEvent> events;
    // ClearEvents leaves the journal as it is and only notes its length: after 5 lines, reading
    // goes on at index 5.
    for (std::size_t line = m_ClearedEvents; line < lines.size(); ++line) {
        // The ordered type keeps the parameters in the order sent; plain json would sort them by
        // key.
        const auto json = nlohmann::ordered_json::parse(lines[line]);
        RecordedEvent event{json.at("service"), json.at("name"), json.at("params").dump()};
        if (service.empty() || event.Service == service) {
            events.push_back(std::move(event));
        }
    }
    return events;
}

std::vector<std::string> TestGame::EventNames(std::string_view service) const {
    std::vector<std::string> names;
    for (RecordedEvent& event : Events(service)) {
        names.push_back(std::move(event.Name));
    }
    return names;
}

void TestGame::ClearEvents() {
    m_ClearedEvents = JournalLines(*m_Folder).size();
}

int TestGame::CountLogged(std::string_view text) const {
    return m_Log.Count(text);
}

PreferenceStore& TestGame::Preferences() const {
    return *Services::Get().Preferences;
}

std::optional<int> TestGame::SavedInt(std::string_view key) const {
    // Reads the file and not the running store, so a value that the game has set but not yet
    // committed does not show here.
    return SavedIn(*m_Folder).FindInt(key);
}

std::optional<std::string> TestGame::SavedString(std::string_view key) const {
    return SavedIn(*m_Folder).FindString(key);
}

const DataFolder& TestGame::Files() const {
    return *Services::Get().Files;
}

} // namespace Orvanel
