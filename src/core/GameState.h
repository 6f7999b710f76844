#pragma once

namespace Orvanel {

/// In play the state stays Playing; only the debug options lead to the others.
enum class GameState { Loading, Playing, LevelPassed, GameOver };

} // namespace Orvanel
