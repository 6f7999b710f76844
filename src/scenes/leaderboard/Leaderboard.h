#pragma once

namespace Orvanel {

class GuiManager;
class LeaderboardManager;
class SceneObject;

/// Furnishes an object with the leaderboard: the made-up players of assets/data/leaderboard.json, and the recipe for
/// the replicas of their machines.
LeaderboardManager& BuildLeaderboard(SceneObject& object);

/// Adds the leaderboard's list and the spectator overlay to the canvas, both hidden, and hands them to the GUI manager.
void BuildLeaderboardScreens(SceneObject& canvas, GuiManager& gui);

} // namespace Orvanel
