/*
 * Sets up the circle map and its camera in a play scene, and puts an upgrade button on each
 * economy card of the bare HUD. The map's root object serves both BuildCircleMap and
 * AimCircleCamera, so the map is built before the camera is aimed at it.
 */
#include "scenes/samples/Samples.h"

#include "economy/Menu.h"
#include "economy/UpgradeButton.h"
#include "machines/circle/RotationManager.h"
#include "scenes/PlayScene.h"
#include "scenes/hud/EconomyCard.h"
#include "scenes/hud/Hud.h"
#include "scenes/kit/Kit.h"
#include "scenes/maps/CircleMap.h"
#include "scenes/maps/PhotoStudio.h"

namespace Orvanel {

void BuildLegacyButtonSample() {
    const PlayScene scene = PlayScene::Begin();
    BuildPhotoStudio(SceneObject::Create("ArtManager"));
    SceneObject& circles = SceneObject::Create("map-0");
    scene.Game.RotationManager = BuildCircleMap(circles);
    AimCircleCamera(scene.MapCamera(Maps::Trochel), circles);

    // A menu without items: all it does is show the merge button.
    SceneObject& row = BuildBareHud().Controls;
    auto& menu = row.Add<Menu>();
    for (const EconomyCard& card : BuildEconomyCards(row, Maps::Trochel)) {
        auto& button = card.Object.Add<UpgradeButton>();
        card.Wire(button);
        button.Image = card.Background;
        button.ClosedImage = Kit::Picture(card.PriceFace, "closed", Place::Fill(), Surfaces::InactiveButton());
        // The menu gets the Merge card's object, found while the cards are wired.
        if (card.Type == ButtonType::Merge) {
            menu.MergeButton = card.Object;
        }
    }
}

} // namespace Orvanel
