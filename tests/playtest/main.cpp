/*
 * The command-line program around the driver. Playtest parses the options, starts a Player with
 * the seed, and runs commands from a script file or, without one, from standard input. It quits
 * the game normally in both cases, and the exit status tells whether a failure stopped the run.
 */
#include "app/CommandLine.h"
#include "playtest/Driver.h"
#include "playtest/Player.h"

#include <charconv>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace Orvanel {
namespace {

std::uint32_t ParseSeed(const std::string& text) {
    std::int64_t seed = 0;
    const char* last = text.data() + text.size();
    // from_chars stops at the first character that does not fit, so the end is checked too: "7x"
    // is refused, as is an empty text.
    if (const auto [end, error] = std::from_chars(text.data(), last, seed); error != std::errc() || end != last) {
        throw std::runtime_error("--seed: \"" + text + "\" is not a whole number");
    }
    // Keeps the low 32 bits, so -1 becomes 4294967295.
    return static_cast<std::uint32_t>(seed);
}

std::ifstream OpenScript(const std::string& path) {
    std::ifstream script(path);
    // On Linux a stream can open a directory and fails only when read, so this is asked
    // separately.
    if (!script || std::filesystem::is_directory(path)) {
        throw std::runtime_error("cannot read the script " + path);
    }
    return script;
}

int Playtest(int argc, const char* const* argv) {
    std::uint32_t seed = 1;
    std::optional<std::ifstream> script;
    CommandLine commandLine("playtest", "Plays Orvanel without a display, by a command a line.");
    commandLine.Add("--seed", "N", "The random seed (default: 1)",
                    [&](const std::string& value) { seed = ParseSeed(value); });
    commandLine.Add("SCRIPT", "FILE", "The commands (default: standard input)",
                    [&](const std::string& value) { script = OpenScript(value); });
    const std::optional<Options> options = commandLine.Parse(argc, argv);
    if (!options) {
        return EXIT_SUCCESS;
    }

    // A reader that has gone away must not keep the game from quitting normally.
    std::signal(SIGPIPE, SIG_IGN);
    Player player(*options, seed);
    // A script stops at its first failure; standard input goes on, so its sender can react to the
    // answer.
    const bool passed = script ? RunCommands(player, *script, std::cout, OnFailure::Stop)
                               : RunCommands(player, std::cin, std::cout, OnFailure::GoOn);
    player.Game().Quit();
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace Orvanel

int main(int argc, char** argv) {
    return Orvanel::RunProgram("playtest", [&] { return Orvanel::Playtest(argc, argv); });
}
