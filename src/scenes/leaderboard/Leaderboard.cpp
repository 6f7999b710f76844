/*
 * Builds the leaderboard object from data: the players with the machine each of them runs, the
 * recipe for a replica of such a machine, and the aim of the cameras that watch it. The players
 * are checked as they are read, against the same data files that the maps are built from.
 * BuildReplica is only stored here as a template and furnishes a replica with both machines, so
 * one replica can stand for a player of either map.
 */
#include "scenes/leaderboard/Leaderboard.h"

#include "collections/leaderboard/LeaderboardManager.h"
#include "collections/leaderboard/LeaderboardMap.h"
#include "platform/base/DataNode.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/VirtualCamera.h"
#include "scenes/PlayScene.h"
#include "scenes/kit/Theme.h"
#include "scenes/maps/ArmMap.h"
#include "scenes/maps/CircleMap.h"
#include "scenes/maps/Palette.h"

#include <algorithm>

namespace Orvanel {
namespace {

Maps ReadMap(const DataNode& name) {
    // An unknown name leaves the search at the end, which must not be dereferenced, so the check
    // has to stand before the return.
    const auto map = std::ranges::find(AllMaps, name.As<std::string>(), [](Maps each) { return ToString(each); });
    name.Require(map != AllMaps.end(), "is not a map");
    return *map;
}

/// The sizes of the maps' tables, within which a replica must stay.
struct MachineLimits {
    bool Allow(const LeaderboardSetup& setup) const {
        const auto within = [](int value, int count) { return value >= 0 && value < count; };
        // Kinematics takes ScaleCount as a number of arms, counted from 1, hence the minus one:
        // with 8 arms, 1 to 8 pass and 0 fails. The circles take it as an index from 0: with 8
        // steps, 0 to 7 pass.
        if (setup.Map == Maps::Kinematics) {
            return within(setup.ScaleCount - 1, ArmCount) && within(setup.DrawType, RotateModeCount);
        }
        return within(setup.ScaleCount, CircleSteps) && within(setup.DrawType, CircleDrawTypes);
    }

    static constexpr int RotateModeCount = 2;
    // Must stay above the two counts below, since members are initialised in the order of their
    // declaration and both read from it.
    DataNode Circles = DataNode::Load("data/circles.json");
    int CircleSteps = Count(Circles["steps"].Items());
    int CircleDrawTypes = Count(Circles["drawTypes"].Items());
    int ArmCount = Count(DataNode::Load("data/arms.json")["arms"].Items());
};

std::vector<LeaderboardSetup> ReadSetups() {
    const MachineLimits limits;
    const DataNode players = DataNode::Load("data/leaderboard.json")["players"];
    std::vector<LeaderboardSetup> setups;
    for (const DataNode& player : players.Items()) {
        const auto revenue = player["revenue"].As<float>();
        // Revenue may stay level but not rise down the list: 500, 500, 300 passes, while 300
        // followed by 400 does not. The test for an empty list comes first because back() needs an
        // element.
        player.Require(setups.empty() || revenue <= setups.back().Revenue, "earns more than the player before");
        setups.push_back({.Name = player["name"].As<std::string>(),
                          .Map = ReadMap(player["map"]),
                          .PenCount = player["pens"].As<int>(),
                          .ScaleCount = player["scale"].As<int>(),
                          .DrawType = player["drawType"].As<int>(),
                          .IncomeCount = player["income"].As<int>(),
                          .PenLevels = player["levels"].As<std::string>(),
                          .Revenue = revenue});
        player.Require(limits.Allow(setups.back()), "has a scale or a draw type that the map does not offer");
    }
    players.Require(Count(setups) == LeaderboardManager::PlayerCount, "must hold one hundred players");
    return setups;
}

void BuildReplica(SceneObject& object) {
    auto& replica = object.Add<LeaderboardMap>();
    replica.Colors = Palette::PenColors();
    // The parents are made for every map before any is furnished, since the blocks below look
    // theirs up by index. All start hidden, so a new replica shows no machine until one of them is
    // chosen.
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
    // The insets come after the aiming because AimArmCamera assigns a whole new lens, which would
    // wipe them out. They keep the view clear of the title bar and of the watched player's card.
    for (const Maps map : AllMaps) {
        scene.LeaderboardCamera(map).Lens.TopInset = Theme::TitleBarHeight;
        scene.LeaderboardCamera(map).Lens.BottomInset = SpectatorCardRoom;
    }
}

} // namespace Orvanel
