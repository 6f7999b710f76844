/*
 * Reads the command line of the soak program and runs the one tool it names. The callbacks fill
 * local variables during parsing, and the choice of tool comes only afterwards, so the order of
 * the arguments does not matter. The report that the tool fills supplies the exit status.
 */
#include "app/CommandLine.h"
#include "platform/base/Strings.h"
#include "soak/Report.h"
#include "soak/Tools.h"

namespace Orvanel::Soak {
namespace {

int ParseAmount(const std::string& text) {
    // Text that is no number becomes -1 and so shares the error for negative amounts, while 0 is
    // accepted.
    const int amount = ParseInt(text).value_or(-1);
    if (amount < 0) {
        throw std::runtime_error('"' + text + "\" is not a whole number from 0 up");
    }
    return amount;
}

int Run(int argc, const char* const* argv) {
    std::string tool;
    std::uint32_t seed = 1;
    int count = 1;
    std::vector<int> moment;
    CommandLine commandLine("soak", "Tries to break Orvanel, in data folders of its own.");
    commandLine.Add("TOOL", "NAME", "monkey (random play), kills or damage",
                    [&](const std::string& value) { tool = value; });
    commandLine.Add("--seed", "N", "The seed of the first case (default: 1)",
                    [&](const std::string& value) { seed = ParseAmount(value); });
    commandLine.Add("--count", "N", "How many frames, kills or damaged games (default: 1)",
                    [&](const std::string& value) { count = ParseAmount(value); });
    commandLine.Add("--moment", "STEP+MICROSECONDS+COMMIT+AFTER", "For the child process of kills: when it dies",
                    [&](const std::string& value) { moment = ParseInts(value, '+'); });
    const std::optional<Options> options = commandLine.Parse(argc, argv);
    // Nothing is left to run, which is not an error.
    if (!options) {
        return EXIT_SUCCESS;
    }

    Report report;
    if (tool == "monkey") {
        RunMonkey(seed, count, report);
    } else if (tool == "kills") {
        RunKills(seed, count, report);
    } else if (tool == "damage") {
        RunDamage(seed, count, report);
    } else if (tool == "victim" && !options->DataDir.empty() && moment.size() == 4) {
        // Needs a data folder and exactly four numbers: 3+1500+0+1 means step 3, 1500
        // microseconds, commit 0 and AfterCommit set. With anything else the name falls through to
        // the error below, which does not list this tool.
        RunVictim(seed, options->DataDir, {moment[0], moment[1], moment[2], moment[3] != 0});
    } else {
        throw std::runtime_error("name a tool: monkey, kills or damage");
    }
    return report.Finish();
}

} // namespace
} // namespace Orvanel::Soak

int main(int argc, char** argv) {
    return Orvanel::RunProgram("soak", [&] { return Orvanel::Soak::Run(argc, argv); });
}
