#pragma once

#include "platform/services/Application.h"

#include <string>

namespace Orvanel {

/// How the game is to run. An empty text stands for the default.
struct Options {
    std::string DataDir;
    std::string RemoteConfig;
    WindowSize Size{540, 960};
    std::string Scene;
    /// Shows the debug console and lets keys reach the play scene.
    bool Debug = false;
};

/// `$XDG_DATA_HOME/orvanel`, or the same under `~/.local/share`. Throws when neither is known.
std::string DefaultDataDir();

} // namespace Orvanel
