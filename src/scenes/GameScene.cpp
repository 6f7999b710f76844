#include "scenes/GameScene.h"

#include "core/GpuFixer.h"
#include "machines/arms/KinematicsManager.h"
#include "machines/circle/RotationManager.h"
#include "scenes/Feedback.h"
#include "scenes/PlayScene.h"
#include "scenes/hud/Hud.h"
#include "scenes/leaderboard/Leaderboard.h"
#include "scenes/maps/ArmMap.h"
#include "scenes/maps/CircleMap.h"
#include "scenes/maps/ParticleMap.h"
#include "scenes/maps/PhotoStudio.h"

#include <fmt/core.h>

namespace Orvanel {
namespace {

/// Hidden until the upgrade panel shows its map.
SceneObject& AddMapRoot(const PlayScene& scene, Maps map) {
    SceneObject& root = SceneObject::Create(fmt::format("map-{}", IndexOf(map)));
    root.Hide();
    scene.Game.Maps[IndexOf(map)] = root;
    return root;
}

void BuildMaps(const PlayScene& scene) {
    SceneObject& circles = AddMapRoot(scene, Maps::Trochel);
    scene.Game.RotationManager = BuildCircleMap(circles);
    AimCircleCamera(scene.MapCamera(Maps::Trochel), circles);

    SceneObject& arms = AddMapRoot(scene, Maps::Kinematics);
    scene.Game.KinematicsManager = BuildArmMap(arms);
    AimArmCamera(scene.MapCamera(Maps::Kinematics), arms);
}

} // namespace

void BuildGameScene() {
    const PlayScene scene = PlayScene::Begin();
    SceneObject::Create("GpuFixer").Add<GpuFixer>();
    BuildFeedback(scene);
    BuildPhotoStudio(SceneObject::Create("ArtManager"));
    BuildMaps(scene);
    const Hud hud = BuildHud({CircleMenuCatalog(), ArmMenuCatalog(), ParticleMenuCatalog()});
    BuildLeaderboard(scene);
    BuildLeaderboardScreens(hud.Overlays, hud.Gui);
}

} // namespace Orvanel
