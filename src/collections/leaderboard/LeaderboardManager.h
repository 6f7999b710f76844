#pragma once

#include "collections/leaderboard/LeaderboardSetup.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Template.h"

#include <vector>

namespace Orvanel {

class LeaderboardMap;

/// Ranks the player among the made-up players, keeps the rank on the play screen current, and opens and closes the
/// spectator view. The ranking runs whether or not the leaderboard's list is switched on.
class LeaderboardManager final : public SceneSingleton<LeaderboardManager> {
public:
    static constexpr int PlayerCount = 100;

    // Set by the scene.
    /// Makes an object with a LeaderboardMap.
    Template LeaderboardMapPrefab;
    /// From the highest revenue to the lowest: entry i holds rank i + 1.
    std::vector<LeaderboardSetup> Setups;

    /// What the player is ranked by: the active map's coins a second, without boosts and holding.
    static float PlayerEarnings();

    /// The player takes the place of the lowest-placed made-up player who earns more, or the first place.
    int GetRank(float money) const;
    const LeaderboardSetup& GetSetup(int index) const;

    /// Opens the spectator view of the made-up player of a rank.
    void ButtonClicked(int rank, const std::string& playerName);
    /// Closes the spectator view and returns to the active map.
    void BackToButtonClicked();

    /// Destroys the watched player's machine, if there is one.
    void CloseOtherPlayer();
    /// Does nothing.
    void ShowOtherPlayer(int /*index*/) {}

private:
    void OnStart() override;
    void OnFrame() override;

    void ShowRank(float earnings);

    Handle<LeaderboardMap> m_LeaderboardMap;
    float m_LastRevenue = 0;
};

} // namespace Orvanel
