#pragma once

// The pieces of the play screen's top bar. They belong to different layers; each hands its parts to the GUI manager
// and its panels.
namespace Orvanel {

class GuiManager;
class SceneObject;

/// The earnings, the level and the boost countdowns.
void BuildDisplays(SceneObject& parent, GuiManager& gui);
/// The counter, and the places of its two layouts.
void BuildCoinCounter(SceneObject& parent, GuiManager& gui);
/// The buttons of the leaderboard, the shop and the art house.
void BuildScreenButtons(SceneObject& parent, GuiManager& gui);
void BuildSettingsButton(SceneObject& parent, GuiManager& gui);

} // namespace Orvanel
