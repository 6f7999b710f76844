/*
 * Puts the play scene together from the builders of its parts. The game manager and the cameras
 * come first, because the feedback, the leaderboard and the maps are built from them. The maps
 * then hand their managers to the game manager, and the screens come last, around a gallery that
 * already exists.
 */
#include "scenes/GameScene.h"

#include "collections/arthouse/ArtHouseManager.h"
#include "collections/arthouse/ArtHousePanel.h"
#include "collections/shop/ShopPanel.h"
#include "core/GpuFixer.h"
#include "machines/arms/KinematicsManager.h"
#include "machines/circle/RotationManager.h"
#include "machines/particles/Rotation2DManager.h"
#include "scenes/Feedback.h"
#include "scenes/PlayScene.h"
#include "scenes/collections/ArtHouseScreen.h"
#include "scenes/collections/ShopScreen.h"
#include "scenes/collections/ShopStand.h"
#include "scenes/dialogs/Dialogs.h"
#include "scenes/dialogs/TutorialOverlay.h"
#include "scenes/hud/Hud.h"
#include "scenes/leaderboard/Leaderboard.h"
#include "scenes/maps/ArmMap.h"
#include "scenes/maps/CircleMap.h"
#include "scenes/maps/ParticleMap.h"
#include "scenes/maps/PhotoStudio.h"
#include "screens/GuiManager.h"

#include <fmt/core.h>

namespace Orvanel {
namespace {

/// Hidden until the upgrade panel shows its map.
SceneObject& AddMapRoot(const PlayScene& scene, Maps map) {
    SceneObject& root = SceneObject::Create(fmt::format("map-{}", IndexOf(map)));
    root.Hide();
    // Filed under the same index that names the object, so the game manager can find a map's root
    // by its number.
    scene.Game.Maps[IndexOf(map)] = root;
    return root;
}

// Each map goes through the same steps: a hidden root, its contents with their manager, then the
// map's own virtual camera, which is aimed at the root once that is filled.
void BuildMaps(const PlayScene& scene) {
    SceneObject& circles = AddMapRoot(scene, Maps::Trochel);
    scene.Game.RotationManager = BuildCircleMap(circles);
    AimCircleCamera(scene.MapCamera(Maps::Trochel), circles);

    SceneObject& arms = AddMapRoot(scene, Maps::Kinematics);
    scene.Game.KinematicsManager = BuildArmMap(arms);
    AimArmCamera(scene.MapCamera(Maps::Kinematics), arms);

    SceneObject& particles = AddMapRoot(scene, Maps::Rotating2D);
    scene.Game.Rotation2DManager = BuildParticleMap(particles);
    AimParticleCamera(scene.MapCamera(Maps::Rotating2D), particles);
}

void BuildScreens(ArtHouseManager& gallery) {
    // The HUD has to come first, since the other builders hang their screens on its parts: side
    // screens, overlays and dialogs each have their own parent.
    const Hud hud = BuildHud({CircleMenuCatalog(), ArmMenuCatalog(), ParticleMenuCatalog()});
    BuildTutorial(hud.Hints, hud.Controls);
    hud.Gui.ArtHousePanel = BuildArtHouseScreen(hud.SideScreens, gallery);
    hud.Gui.ShopPanel = BuildShopScreen(hud.SideScreens);
    BuildLeaderboardScreens(hud.Overlays, hud.Gui);
    BuildSettings(hud.Gui, hud.Dialogs);
    BuildPopUps(hud.Gui, hud.Dialogs);
    BuildRating(hud.Gui, hud.Dialogs);
}

} // namespace

void BuildGameScene() {
    // Holds references and owns nothing, so the managers live on when this function returns.
    const PlayScene scene = PlayScene::Begin();
    SceneObject::Create("GpuFixer").Add<GpuFixer>();
    BuildFeedback(scene);
    BuildPhotoStudio(SceneObject::Create("ArtManager"));
    // Kept by reference because the art house screen, built at the end, gives it a preview and
    // subscribes to it.
    auto& gallery = SceneObject::Create("ArtHouseManager").Add<ArtHouseManager>();
    BuildShopStand(SceneObject::Create("ShopManager"));
    BuildLeaderboard(scene);
    BuildMaps(scene);
    BuildScreens(gallery);
}

} // namespace Orvanel
