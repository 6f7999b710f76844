/*
 * Builds the command-line parser, gathers what it reads into one Options value, and turns failures
 * into a single line on standard error. The callbacks write their fields during Parse, so further
 * options must be added before it. RunProgram is the outer layer where errors thrown by a
 * program's body end up.
 */
#include "app/CommandLine.h"

#include "app/BuildSettingsFile.h"
#include "platform/base/Strings.h"
#include "scenes/SceneList.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>

namespace Orvanel {
namespace {

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

// "540x960" splits at index 3 into 540 and 960. A side that does not parse, or a missing x, counts
// as 0, which lies below the smallest side, so the one range check refuses those too.
WindowSize ParseSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    const WindowSize size{ParseInt(text.substr(0, cross)).value_or(0),
                          cross == std::string::npos ? 0 : ParseInt(text.substr(cross + 1)).value_or(0)};
    if (std::min(size.Width, size.Height) < SmallestSide || std::max(size.Width, size.Height) > LargestSide) {
        throw std::runtime_error(fmt::format("--size: \"{}\" is not a size such as 540x960, with sides from {} to {}",
                                             text, SmallestSide, LargestSide));
    }
    return size;
}

} // namespace

struct CommandLine::Parser {
    CLI::App App;
};

// The callbacks hold this and write into this object's m_Options, so they must not outlive it.
CommandLine::CommandLine(const std::string& program, const std::string& description)
    : m_Parser(new Parser{CLI::App(description, program)}) {
    Add("--data-dir", "DIR", "Where the game is saved (default: $XDG_DATA_HOME/orvanel)",
        [this](const std::string& value) { m_Options.DataDir = value; });
    Add("--remote-config", "FILE", "The remote configuration (default: assets/remote-config.json)",
        [this](const std::string& value) { m_Options.RemoteConfig = value; });
    Add("--size", "WxH", "The window's size in pixels (default: 540x960)",
        [this](const std::string& value) { m_Options.Size = ParseSize(value); });
    Add("--scene", "NAME", "The scene to start in: " + Join(SceneNames(), '|'),
        [this](const std::string& value) { m_Options.Scene = value; });
    m_Parser->App.add_flag("--debug", m_Options.Debug, "Show the debug console and let keys reach the play scene");
    // A function rather than a text, so the settings file is read only when the version is asked
    // for.
    m_Parser->App.set_version_flag("--version", [] { return "Orvanel " + LoadBuildSettings().Version; });
}

// Defined here because unique_ptr needs the complete Parser to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::Add(const std::string& name, const std::string& valueName, const std::string& help,
                      const std::function<void(const std::string&)>& read) {
    // An unset shell variable must not quietly select the default, least of all the player's own data folder.
    const auto refuseEmpty = [](const std::string& value) { return value.empty() ? "the value is empty" : ""; };
    // A repeated option keeps its last value, and the check runs before read.
    m_Parser->App.add_option_function<std::string>(name, read, help)
        ->type_name(valueName)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
        ->check(refuseEmpty);
}

std::optional<Options> CommandLine::Parse(int argc, const char* const* argv) {
    // Success is itself a ParseError in CLI11, so it has to be caught first. A plain runtime_error
    // from a callback, such as a refused size, passes both handlers unchanged.
    try {
        m_Parser->App.parse(argc, argv);
        return m_Options;
    } catch (const CLI::Success& answered) {
        m_Parser->App.exit(answered);
        return std::nullopt;
    } catch (const CLI::ParseError& failure) {
        throw std::runtime_error(fmt::format("{} (see --help)", failure.what()));
    }
}

int RunProgram(const char* program, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& failure) {
        std::string message = failure.what();
        std::ranges::replace(message, '\n', ' ');
        std::fprintf(stderr, "%s: %s\n", program, message.c_str());
        return EXIT_FAILURE;
    }
}

} // namespace Orvanel
