#pragma once

#include <string>
#include <vector>

namespace Orvanel {

/// Registers every scene of the game with `Scenes`. The game starts in the one named "Intro".
void RegisterScenes();

/// What `--scene` can open.
std::vector<std::string> SceneNames();

} // namespace Orvanel
