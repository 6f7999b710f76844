/*
 * Works out from the environment where the game is saved when no folder is named.
 */
#include "app/Options.h"

#include <cstdlib>
#include <stdexcept>

namespace Orvanel {

std::string DefaultDataDir() {
    // The base-directory standard has a relative path ignored.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/') {
        return std::string(dataHome) + "/orvanel";
    }
    // An empty HOME counts as unset. With /home/player the result is
    // /home/player/.local/share/orvanel.
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/orvanel";
    }
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: name a data folder with --data-dir");
}

} // namespace Orvanel
