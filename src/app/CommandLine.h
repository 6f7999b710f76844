#pragma once

#include "app/Options.h"

#include <functional>
#include <memory>
#include <optional>

namespace Orvanel {

/// Reads the game's options from a program's arguments.
class CommandLine final {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    /// A further option ("--seed") or positional argument ("SCRIPT"). `read` throws to refuse a value.
    void Add(const std::string& name, const std::string& valueName, const std::string& help,
             const std::function<void(const std::string&)>& read);

    /// None once `--help` or `--version` has been answered. A bad argument throws, with one line on what is wrong.
    std::optional<Options> Parse(int argc, const char* const* argv);

private:
    struct Parser;

    std::unique_ptr<Parser> m_Parser;
    Options m_Options;
};

/// Runs a program's body and returns its status; whatever it throws becomes one line on standard error and a failure.
int RunProgram(const char* program, const std::function<int()>& body);

} // namespace Orvanel
