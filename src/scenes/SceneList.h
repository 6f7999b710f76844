#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvanel {

/// Registers every scene of the game with `Scenes`. The game starts in the one named "Intro".
void RegisterScenes();

/// What `--scene` can open.
std::vector<std::string> SceneNames();

/// Whether the scene shows a piece that the game itself does not use.
bool IsSampleScene(std::string_view name);

} // namespace Orvanel
