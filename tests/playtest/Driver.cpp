/*
 * Turns text commands into play and writes a JSON answer for each. RunCommands wraps a line in
 * CommandWords, skips it unless it holds a command, and gives it to a fresh Command, whose Run
 * looks the first word up in a table and calls the method for it. That method takes its remaining
 * words, acts on the Player or looks at the screen, and may add fields to the answer that Run
 * hands back. An ActionError becomes a failure answer and the loop may go on; any other exception
 * is answered too, but then leaves RunCommands.
 */
#include "playtest/Driver.h"

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/scene/Screen.h"
#include "playtest/ActionError.h"
#include "playtest/Aim.h"
#include "playtest/CommandWords.h"
#include "playtest/FrameBench.h"
#include "playtest/Player.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <ostream>

namespace Orvanel {
namespace {

using Json = nlohmann::ordered_json;

// In seconds: at 60 frames a second this is 6e8 frames, which the 64-bit frame count holds easily.
constexpr double LongestWait = 1e7;
constexpr double FarthestDrag = 1e6;
// Must stay within an int, since Bench truncates the count to one for MeasureFrames.
constexpr double MostBenchFrames = 1e7;

/// A text as a command can spell it: a line break is written \n.
std::string OnOneLine(std::string text) {
    // The search resumes at the backslash just written, and the n after it is no line break, so
    // the loop moves on and ends.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) {
        text.replace(at, 1, "\\n");
    }
    return text;
}

/// One command: it reads all of its words before it touches the game, so a malformed one changes nothing.
class Command final {
public:
    // The words are a copy, but they still view the caller's line, which has to outlive the
    // command.
    Command(Player& player, CommandWords words) : m_Player(player), m_Words(words) {}

    // Good for one call per object, since it moves the answer out of the member.
    Json Run() {
        constexpr std::pair<std::string_view, void (Command::*)()> Table[] = {
            {"wait", &Command::Wait},       {"tap", &Command::Tap},     {"hold", &Command::Hold},
            {"press", &Command::Press},     {"drag", &Command::Drag},   {"key", &Command::Key},
            {"release", &Command::Release}, {"video", &Command::Video}, {"ui", &Command::Ui},
            {"expect", &Command::Expect},   {"shot", &Command::Shot},   {"bench", &Command::Bench}};
        const std::string name = m_Words.Word("the command");
        for (const auto& [commandName, run] : Table) {
            if (commandName == name) {
                (this->*run)();
                return std::move(m_Answer);
            }
        }
        throw ActionError("unknown command " + name);
    }

private:
    /// Passes on a command's last argument, once it is known to be the last.
    template <typename T>
    T Last(T argument) const {
        // Throws on a leftover word before the caller gets its argument, so "wait 1 2" fails
        // without running a frame.
        m_Words.End();
        return argument;
    }

    double Seconds() { return Last(m_Words.Number("the time in seconds", 0, LongestWait)); }

    void Wait() { m_Player.Wait(Seconds()); }
    void Hold() { m_Player.Hold(Seconds()); }
    void Tap() { m_Player.Tap(Last(m_Words.Word("the name"))); }
    void Key() { m_Player.Key(Last(m_Words.Word("the key"))); }
    void Video() { m_Player.SetVideoMode(Last(m_Words.Word("the result"))); }

    void Press() {
        m_Words.End();
        m_Player.PressAt(Aim::FreeSpot());
    }

    void Release() {
        m_Words.End();
        m_Player.Release();
    }

    // Each word is read in a statement of its own, because C++ does not fix the order in which the
    // arguments of one call are evaluated.
    void Drag() {
        const std::string name = m_Words.Word("the name");
        const double dx = m_Words.Number("DX", -FarthestDrag, FarthestDrag);
        const double dy = Last(m_Words.Number("DY", -FarthestDrag, FarthestDrag));
        m_Player.Drag(name, Vec2(dx, dy));
    }

    void Ui() {
        m_Words.End();
        // The reference stays good only while no other key is added to the answer: an ordered_json
        // object keeps its members in a vector, which may move them as it grows.
        Json& items = m_Answer["ui"] = Json::array();
        for (const UiItem& item : UiQuery::ShownItems()) {
            // From the top left, as in a screenshot.
            const int left = RoundHalfEven(item.Pixels.Min.x);
            const int right = RoundHalfEven(item.Pixels.Max.x);
            // The game's y grows upwards, so the upper edge comes from Max.y: on a screen 960
            // high, an item from y 860 to 960 gets top 0 and bottom 100. Sizes are differences of
            // rounded edges, so items that share an edge still meet in the answer.
            const int top = Screen::Current().Height - RoundHalfEven(item.Pixels.Max.y);
            const int bottom = Screen::Current().Height - RoundHalfEven(item.Pixels.Min.y);
            items.push_back({{"name", item.Name},
                             {"text", item.Text},
                             {"interactable", item.Interactable},
                             {"rect", {left, top, right - left, bottom - top}}});
        }
    }

    // The expected text is the rest of the line, so its inner spaces count, and leaving it out
    // matches only an item whose text is empty.
    void Expect() {
        const UiItem item = Aim::Require(m_Words.Word("the name"));
        const std::string shown = OnOneLine(item.Text);
        if (const std::string expected = m_Words.Rest(); shown != expected) {
            throw ActionError(fmt::format("{} shows \"{}\", not \"{}\"", item.Name, shown, expected));
        }
    }

    void Shot() {
        // Takes the rest of the line, not a word, so a path may have spaces in it.
        const std::string file = m_Words.Rest();
        if (file.empty()) {
            throw ActionError("the file is missing");
        }
        m_Player.Screenshot(file);
    }

    void Bench() {
        const double count = Last(m_Words.Number("the number of frames", 1, MostBenchFrames));
        // Number checks only the range, so 1.5 gets this far and is refused here, before any frame
        // is run.
        if (count != Truncate(count)) {
            throw ActionError("the number of frames must be whole");
        }
        const FrameFigures figures = MeasureFrames(m_Player.Game(), Truncate(count));
        m_Answer["p50_ms"] = figures.MedianMs;
        m_Answer["p99_ms"] = figures.Percentile99Ms;
        m_Answer["max_ms"] = figures.LongestMs;
        m_Answer["logic_ms"] = figures.LogicMs;
        m_Answer["rss_mb"] = figures.ResidentMb;
    }

    Player& m_Player;
    CommandWords m_Words;
    // Every command starts from success; when one throws, this answer is dropped and SendFailure
    // builds another.
    Json m_Answer = {{"ok", true}};
};

void Send(std::ostream& answers, const Json& answer) {
    // Errors can quote bytes from the input that are not UTF-8; replace swaps them for a
    // substitute character where dump would otherwise throw. The endl flushes, so a program that
    // waits for this answer before its next command is not left hanging.
    answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

void SendFailure(std::ostream& answers, const std::exception& failure) {
    Send(answers, {{"ok", false}, {"error", failure.what()}});
}

} // namespace

bool RunCommands(Player& player, std::istream& commands, std::ostream& answers, OnFailure onFailure) {
    std::string line;
    // Counts skipped lines too, so the logged number is the one an editor shows.
    for (std::size_t number = 1; std::getline(commands, line); ++number) {
        // Views line, so it is good only until the next getline.
        const CommandWords words(line);
        if (!words.IsCommand()) {
            continue;
        }
        try {
            Send(answers, Command(player, words).Run());
        } catch (const ActionError& failure) {
            SendFailure(answers, failure);
            if (onFailure == OnFailure::Stop) {
                Log::Error("line {}: {}", number, failure.what());
                return false;
            }
        } catch (const std::exception& failure) {
            // The game itself has failed in the middle of a frame and cannot go on.
            SendFailure(answers, failure);
            throw;
        }
    }
    // With GoOn this is reached even after failed commands.
    return true;
}

} // namespace Orvanel
