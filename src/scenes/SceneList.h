#pragma once

namespace Orvanel {

/// Registers every scene of the game with `Scenes`. The game starts in the one named "Intro".
void RegisterScenes();

} // namespace Orvanel
