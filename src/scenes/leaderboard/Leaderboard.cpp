#include "scenes/leaderboard/Leaderboard.h"

#include "collections/leaderboard/LeaderboardManager.h"
#include "collections/leaderboard/LeaderboardMap.h"
#include "platform/base/DataNode.h"
#include "platform/base/Numbers.h"
#include "scenes/PlayScene.h"
#include "scenes/maps/ArmMap.h"
#include "scenes/maps/CircleMap.h"
#include "scenes/maps/Palette.h"

#include <algorithm>

namespace Orvanel {
namespace {

Maps ReadMap(const DataNode& name) {
    const auto map = std::ranges::find(AllMaps, name.As<std::string>(), [](Maps each) { return ToString(each); });
    name.Require(map != AllMaps.end(), "is not a map");
    return *map;
}

std::vector<LeaderboardSetup> ReadSetups() {
    const DataNode players = DataNode::Load("data/leaderboard.json")["players"];
    std::vector<LeaderboardSetup> setups;
    for (const DataNode& player : players.Items()) {
        const auto revenue = player["revenue"].As<float>();
        player.Require(setups.empty() || revenue <= setups.back().Revenue, "earns more than the player before");
        setups.push_back({.Name = player["name"].As<std::string>(),
                          .Map = ReadMap(player["map"]),
                          .PenCount = player["pens"].As<int>(),
                          .ScaleCount = player["scale"].As<int>(),
                          .DrawType = player["drawType"].As<int>(),
                          .IncomeCount = player["income"].As<int>(),
                          .PenLevels = player["levels"].As<std::string>(),
                          .Revenue = revenue});
    }
    players.Require(Count(setups) == LeaderboardManager::PlayerCount, "must hold one hundred players");
    return setups;
}

void BuildReplica(SceneObject& object) {
    auto& replica = object.Add<LeaderboardMap>();
    replica.Colors = Palette::PenColors();
    for (const Maps map : AllMaps) {
        replica.MapParents[IndexOf(map)] = object.AddChild(std::string(ToString(map)));
        replica.MapParents[IndexOf(map)]->Hide();
    }

    SceneObject& circles = *replica.MapParents[IndexOf(Maps::Trochel)];
    AddCircleGround(circles);
    replica.Rig = BuildCircleRig(circles);

    SceneObject& arms = *replica.MapParents[IndexOf(Maps::Kinematics)];
    AddArmGround(arms);
    replica.Chain = BuildArmChain(arms);
}

} // namespace

void BuildLeaderboard(const PlayScene& scene) {
    SceneObject& object = SceneObject::Create("LeaderboardManager");
    auto& leaderboard = object.Add<LeaderboardManager>();
    leaderboard.Setups = ReadSetups();
    leaderboard.LeaderboardMapPrefab = {"replica", BuildReplica};
    // Each replica makes itself its camera's target.
    AimCircleCamera(scene.LeaderboardCamera(Maps::Trochel), object);
    AimArmCamera(scene.LeaderboardCamera(Maps::Kinematics), object);
}

} // namespace Orvanel
