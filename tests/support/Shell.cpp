#include "support/Shell.h"

#include "platform/base/Strings.h"
#include "support/TempFolder.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include <sys/wait.h>

namespace Orvanel {

namespace {

/// One word to the shell, whatever the text holds.
std::string Quoted(const std::string& text) {
    std::string word = "'";
    for (const char c : text) {
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return word + "'";
}

} // namespace

ShellResult RunShell(const TempFolder& folder, const std::string& command, const std::string& input) {
    // Through a link, so that no character of the folder that the programs were built in can break the path.
    const std::string link = folder.PathOf("programs");
    if (!std::filesystem::is_symlink(link)) {
        std::filesystem::create_directory_symlink(std::filesystem::read_symlink("/proc/self/exe").parent_path(), link);
    }
    folder.Write("stdin", input);
    const std::string line = fmt::format("cd {} && export PATH=\"$PWD/programs:$PATH\" XDG_DATA_HOME=\"$PWD\" && "
                                         "unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER && "
                                         "({}) <stdin >stdout 2>stderr",
                                         Quoted(folder.Path()), command);
    const int status = std::system(line.c_str());
    return {WEXITSTATUS(status), Split(folder.Read("stdout"), '\n', Empties::Drop),
            Split(folder.Read("stderr"), '\n', Empties::Drop)};
}

} // namespace Orvanel
