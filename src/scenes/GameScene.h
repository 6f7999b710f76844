#pragma once

namespace Orvanel {

/// The play scene. Components are created and run in the order in which it adds them: managers, maps, screens.
void BuildGameScene();

} // namespace Orvanel
