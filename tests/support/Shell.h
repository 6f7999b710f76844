#pragma once

#include <string>
#include <vector>

namespace Orvanel {

class TempFolder;

struct ShellResult {
    int Status = 0;
    std::vector<std::string> Output;
    std::vector<std::string> Errors;
};

/// Runs a shell command in a folder, with `orvanel` and `playtest` on the path, no display, and the default data
/// folder inside that folder. The folder gains a link `programs` to where they are, and the files `stdin`, `stdout`
/// and `stderr`.
ShellResult RunShell(const TempFolder& folder, const std::string& command, const std::string& input = {});

} // namespace Orvanel
