#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <vector>

namespace Orvanel {

class LeaderBoardHolder;

/// The leaderboard's list: a row for every rank, in which the player replaces the made-up player of the player's rank.
/// It is filled whenever it is shown.
class LeaderBoardPanel final : public Component {
public:
    // Set by the scene.
    /// Makes an object with a LeaderBoardHolder.
    Template PlayerHolderPrefab;
    Handle<SceneObject> Content;

    /// The rows are filled; carries the player's, so that the list can scroll to it.
    Event<SceneObject&> PlayerRowShown;

    void CloseLeaderBoard();

private:
    void OnEnable() override;

    std::vector<Handle<LeaderBoardHolder>> m_HoldersList;
};

} // namespace Orvanel
