#pragma once

namespace Orvanel {

class GuiManager;
class SceneObject;
struct PlayScene;

/// How much of the canvas's height the spectator overlay takes at the bottom, for the watched player's card.
inline constexpr float SpectatorCardRoom = 300;

/// Adds the leaderboard: the made-up players of assets/data/leaderboard.json, the recipe for the replicas of their
/// machines, and the cameras' view of those.
void BuildLeaderboard(const PlayScene& scene);

/// Adds the leaderboard's list and the spectator overlay to a layer, both hidden, and hands them to the GUI manager.
void BuildLeaderboardScreens(SceneObject& layer, GuiManager& gui);

} // namespace Orvanel
