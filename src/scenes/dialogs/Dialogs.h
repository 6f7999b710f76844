#pragma once

// The cards that open over the game. Each is built hidden under `parent` and handed to the GUI manager.
namespace Orvanel {

class GuiManager;
class SceneObject;

/// The six pop-ups and their scheduler.
void BuildPopUps(GuiManager& gui, SceneObject& parent);
void BuildSettings(GuiManager& gui, SceneObject& parent);
void BuildRating(GuiManager& gui, SceneObject& parent);

} // namespace Orvanel
