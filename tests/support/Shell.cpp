#include "support/Shell.h"

#include "platform/base/Strings.h"
#include "support/TempFolder.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include <sys/wait.h>

namespace Orvanel {

ShellResult RunShell(const TempFolder& folder, const std::string& command, const std::string& input) {
    const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    folder.Write("stdin", input);
    const std::string line = fmt::format("cd '{}' && export PATH='{}':\"$PATH\" XDG_DATA_HOME=\"$PWD\" && "
                                         "unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER && "
                                         "({}) <stdin >stdout 2>stderr",
                                         folder.Path(), programs, command);
    const int status = std::system(line.c_str());
    return {WEXITSTATUS(status), Split(folder.Read("stdout"), '\n', Empties::Drop),
            Split(folder.Read("stderr"), '\n', Empties::Drop)};
}

} // namespace Orvanel
