#pragma once

namespace Orvanel {

class GuiManager;
class SceneObject;

/// Builds, hidden, the main menu and the level-passed and game-over screens.
void BuildStateScreens(SceneObject& parent, GuiManager& gui);

} // namespace Orvanel
