/*
 * Tests the driver from its command text to its JSON answers. The Driver fixture starts a Player
 * on a small scene built here, feeds scripts to RunCommands in the same process, and compares the
 * answers with the frame count and with a Tally that the scene's own buttons and Counter keep. The
 * two Playtest tests run the whole program through a shell instead, to check exit status, output
 * and the files it leaves.
 */
#include "playtest/Driver.h"

#include "platform/base/Strings.h"
#include "platform/graphics/Png.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/services/Services.h"
#include "playtest/Player.h"
#include "scenes/kit/Kit.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace Orvanel {
namespace {

using Json = nlohmann::json;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* Ok = R"({"ok":true})";

/// What reached the scene.
struct Tally {
    int Clicks = 0;
    int HeldFrames = 0;
    int KeyPresses = 0;
};

class Counter final : public Component {
    void OnFrame() override {
        // Adds 0 or 1 a frame, so the sum is the number of frames during which the pointer was
        // down.
        ProcessState<Tally>().HeldFrames += Input::PointerHeld();
        ProcessState<Tally>().KeyPresses += Input::KeyPressed(Key::S);
    }
};

/// One of each thing that a command can meet, whatever the game's own screens become.
void BuildFixture() {
    SceneObject& screen = SceneObject::Create("screen");
    Canvas::AddTo(screen);
    screen.Add<Counter>();
    // The return type is spelled out because a lambda would otherwise return the object by value,
    // and Hide below would not act on the one in the scene.
    const auto addButton = [&](const char* name, const RectTransform& place) -> SceneObject& {
        const auto parts = Kit::ChunkyButton(screen, name, place, {.Label = "Buy 铅笔"});
        parts.Button.Clicked.Subscribe([] { ++ProcessState<Tally>().Clicks; });
        return parts.Object;
    };
    addButton("corner", Place::TopLeft({200, -100}, {400, 200}));
    addButton("middle", Place::Center({0, 0}, {400, 200}));
    addButton("hidden", Place::Left({200, 0}, {200, 200})).Hide();
    // The lid added next has the same centre and covers the middle 100x100 of this 200x200 button,
    // so a tap on it must be refused.
    addButton("covered", Place::Right({-150, 0}, {200, 200}));
    Kit::Card(screen, "lid", Place::Right({-150, 0}, {100, 100}));
    // The two spaces check that expect compares the text as it stands and does not join words with
    // single spaces.
    Kit::Label(screen, "title", Place::TopRight({-200, -100}, {300, 100}), "two  words");

    ScrollView& list = Kit::List(screen, "list", Place::BottomBand(0, 600), {1000, 200}, 0);
    // More rows than the band can show at once, so that some, such as row-9, are out of sight
    // until the list is dragged.
    for (int row = 0; row < 20; ++row) {
        Kit::ChunkyButton(list.Content(), "row-" + std::to_string(row), {}, {});
    }
}

class Driver : public testing::Test {
protected:
    // Replaces the running game by a new one on the same data folder, with the same seed. The
    // Player's constructor runs frames until the fixture scene is loaded, so commands can follow
    // at once.
    void Start(bool debug) {
        m_Player.reset();
        m_Player.emplace(Options{.DataDir = Folder.Path(), .Debug = debug}, 1, [](Services&) {
            Scenes::Register("Fixture", BuildFixture);
            Scenes::LoadAsync("Fixture");
        });
    }
    void SetUp() override { Start(false); }

    // Gives one string per answer. It goes on after failures, so a script of several commands
    // yields an answer for each, and dropping empties removes the piece after the last line break.
    std::vector<std::string> Run(const std::string& script) {
        std::istringstream commands(script);
        std::ostringstream answers;
        RunCommands(*m_Player, commands, answers, OnFailure::GoOn);
        return Split(answers.str(), '\n', Empties::Drop);
    }

    // Gives a null value when the ui answer does not list the name, which is how tests ask for
    // something not shown.
    Json Shown(const std::string& name) {
        const Json answer = Json::parse(Run("ui").at(0));
        for (const Json& item : answer.at("ui")) {
            if (item.at("name") == name) {
                return item;
            }
        }
        return nullptr;
    }

    const TempFolder Folder;

private:
    // Declared after Folder, so the game is destroyed while its data folder still exists.
    std::optional<Player> m_Player;
};

// Each case pairs a command with a part of its error. Parsing the answer as JSON also checks the
// cases with stray bytes, since the parser rejects invalid UTF-8.
TEST_F(Driver, ACommandThatCannotBeDoneSaysWhyAndLeavesTheGameAlone) {
    const std::pair<const char*, const char*> cases[] = {
        {"dance \xff", "unknown command"},
        {"\xff\xfe", "unknown command"},
        {"wait", "missing"},
        {"wait -1", "number"},
        {"wait nan", "number"},
        {"wait 1e999", "number"},
        {"hold 1s", "number"},
        {"wait 1 2", "too many"},
        {"press corner", "too many"},
        {"tap corner twice", "too many"},
        {"tap hidden", "not shown"},
        {"tap row-9", "not shown"},
        {"tap covered", "covered by lid"},
        {"tap title", "not a control"},
        {"drag list 5", "DY"},
        {"key nokey", "no key"},
        {"video later", "later"},
        {"expect title two words", "two  words"},
        {"expect hidden Buy 铅笔", "not shown"},
        {"shot", "missing"},
        {"shot /dev/full", "cannot write"},
        {"bench 0", "number"},
        {"bench 1.5", "whole"},
    };
    const std::int64_t frames = Time::FrameCount();
    for (const auto& [command, complaint] : cases) {
        SCOPED_TRACE(command);
        const std::vector<std::string> answers = Run(command);
        ASSERT_EQ(answers.size(), 1u);
        const Json answer = Json::parse(answers[0]);
        EXPECT_EQ(answer.at("ok"), false);
        EXPECT_THAT(answer.at("error").get<std::string>(), HasSubstr(complaint));
    }
    // No refused command may run even one frame, so words and targets have to be checked before
    // the finger moves.
    EXPECT_EQ(Time::FrameCount(), frames);
}

TEST_F(Driver, TapsReachControlsAndHoldsAvoidThem) {
    const std::int64_t frames = Time::FrameCount();
    // The comment and the blank line get no answer; leading spaces and a carriage return do no
    // harm. At 60 frames a second, 1.5 s is 90 frames.
    EXPECT_THAT(Run("# a comment\n\n  wait 1.5\r\n"), ElementsAre(Ok));
    EXPECT_EQ(Time::FrameCount() - frames, 90);

    EXPECT_THAT(Run("hold 2\nrelease\npress\nwait 1\nrelease\nwait 1"), Each(Ok));
    // The hold gives 120 frames: one for the press and 119 after it. The release that follows
    // finds no finger down and still succeeds. The later press gives 1 frame and the wait 60,
    // hence 61; frames that lift the finger do not count.
    EXPECT_EQ(ProcessState<Tally>().HeldFrames, 120 + 61);
    EXPECT_EQ(ProcessState<Tally>().Clicks, 0);

    EXPECT_THAT(Run("tap middle\ntap middle\npress\ntap corner"), Each(Ok));
    // Two taps on middle and one on corner. The press between them lands on a free spot, and the
    // next tap lifts that finger first, so it adds no click.
    EXPECT_EQ(ProcessState<Tally>().Clicks, 3);
}

TEST_F(Driver, RectanglesAndDragsCountPixelsFromTheTopLeft) {
    // The button is centred 200 right of and 100 below the corner and is 400x200, so it reaches
    // from 0,0 to 400,200 in layout units. At this window size a unit is half a pixel, hence
    // 200x100.
    EXPECT_EQ(Shown("corner"),
              (Json{{"name", "corner"}, {"text", "Buy 铅笔"}, {"interactable", true}, {"rect", {0, 0, 200, 100}}}));
    EXPECT_EQ(Shown("hidden"), nullptr);
    EXPECT_THAT(Run("expect corner Buy 铅笔\nexpect title two  words"), Each(Ok));

    // A negative DY drags up, which brings row-8 into view and takes row-5 out of it.
    EXPECT_THAT(Run("drag list 0 -700\nwait 2\ntap row-8"), Each(Ok));
    EXPECT_EQ(Shown("row-5"), nullptr);
}

TEST_F(Driver, KeysReachTheGameOnlyWithDebug) {
    EXPECT_THAT(Run("key S"), Each(Ok));
    EXPECT_EQ(ProcessState<Tally>().KeyPresses, 0);
    Start(true);
    EXPECT_THAT(Run("key S\nkey s\nkey Q"), Each(Ok));
    // Both S and s count as the key S. Q is a valid name too, so it is answered with success, but
    // the Counter does not look for it.
    EXPECT_EQ(ProcessState<Tally>().KeyPresses, 2);
}

TEST_F(Driver, ShotAndBenchDrawTheScreen) {
    EXPECT_THAT(Run("shot " + Folder.PathOf("a shot.png")), Each(Ok));
    const Bitmap shot = Png::Decode(Folder.Read("a shot.png")).value();
    ASSERT_EQ(shot.Width(), 540);
    ASSERT_EQ(shot.Height(), 960);
    // Two points that differ show that the image is not one flat colour.
    EXPECT_NE(shot.At(100, 15), shot.At(100, 200));

    const std::int64_t frames = Time::FrameCount();
    const Json figures = Json::parse(Run("bench 5").at(0));
    EXPECT_EQ(Time::FrameCount() - frames, 5);
    // With five frames the 99th percentile is the fifth, which is also the longest, so these
    // comparisons must allow equality.
    EXPECT_LE(figures.at("p50_ms"), figures.at("p99_ms"));
    EXPECT_LE(figures.at("p99_ms"), figures.at("max_ms"));
    EXPECT_LT(figures.at("logic_ms"), figures.at("max_ms"));
    EXPECT_GT(figures.at("rss_mb"), 1);
}

TEST(Playtest, AFailureEndsAScriptButNotStandardInput) {
    const TempFolder folder;
    // The middle command fails, so the third answer tells whether the run went on: a script stops
    // with status 1, while standard input carries on and ends with 0.
    const std::string commands = "wait 0.1\ntap nothing\nwait 0.1\n";
    const auto failure = HasSubstr(R"({"ok":false,"error":)");

    folder.Write("script.txt", commands);
    const ShellResult script = RunShell(folder, "playtest script.txt");
    EXPECT_EQ(script.Status, 1);
    EXPECT_THAT(script.Output, ElementsAre(Ok, failure));

    const ShellResult piped = RunShell(folder, "playtest", commands);
    EXPECT_EQ(piped.Status, 0);
    EXPECT_THAT(piped.Output, ElementsAre(Ok, failure, Ok));
}

TEST(Playtest, ASeedAndAScriptAlwaysGiveTheSameGame) {
    const TempFolder folder;
    folder.Write("script.txt", "hold 16\ntap sell\nwait 0.5\nui\nshot shot.png\n");
    // Each run has its own data folder, so the second does not start from what the first saved.
    // The picture goes to the working folder both share, so it is moved away before the next run
    // can overwrite it.
    const ShellResult first = RunShell(folder, "playtest --seed 7 --data-dir a script.txt && mv shot.png a");
    const ShellResult second = RunShell(folder, "playtest --seed 7 --data-dir b script.txt && mv shot.png b");

    ASSERT_EQ(first.Status, 0) << JoinTerminated(first.Errors, '\n');
    EXPECT_EQ(first.Output, second.Output);
    EXPECT_EQ(folder.Read("a/analytics.jsonl"), folder.Read("b/analytics.jsonl"));
    // Compares inside EXPECT_TRUE so that a mismatch does not print two binary files.
    EXPECT_TRUE(folder.Read("a/shot.png") == folder.Read("b/shot.png"));
}

} // namespace
} // namespace Orvanel
