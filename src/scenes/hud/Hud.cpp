/*
 * Assembles the play screen as a stack of layers that each fill their parent. `BuildBareHud` makes
 * the canvas, the `GuiManager`, the layers and the money displays; `BuildHud` starts from that and
 * adds the buttons, the state screens, the dock, the map arrows and a menu for each map. What is
 * built later lies further in front, so the order of the calls is also the drawing order.
 */
#include "scenes/hud/Hud.h"

#include "economy/Menu.h"
#include "economy/UpgradePanel.h"
#include "scenes/hud/ControlLayout.h"
#include "scenes/hud/MapArrowButtons.h"
#include "scenes/hud/MapMenu.h"
#include "scenes/hud/StateScreens.h"
#include "scenes/hud/TopBar.h"
#include "scenes/kit/Kit.h"
#include "screens/GuiManager.h"
#include "screens/PlayPanel.h"

namespace Orvanel {

namespace {

constexpr float FlyingCoinSize = 84;

SceneObject& Layer(SceneObject& parent, std::string name) {
    return Kit::Group(parent, std::move(name), Place::Fill());
}

// The sprite is fetched once, when the template is made, and reused by each run of the lambda.
Template FlyingCoin() {
    return {"flying-coin", [coin = Icons::Coin()](SceneObject& object) {
                object.Rect().SizeDelta = Vec2(FlyingCoinSize);
                object.Add<Image>(coin);
            }};
}

} // namespace

Hud BuildBareHud() {
    SceneObject& canvas = SceneObject::Create("canvas");
    Canvas::AddTo(canvas);
    auto& gui = canvas.Add<GuiManager>();
    gui.PlayPanel = Layer(canvas, "play-panel").Add<PlayPanel>();

    // The spectator view hides the upgrade panel, and with it everything that could take the player elsewhere.
    SceneObject& panel = Layer(gui.PlayPanel->Object(), "upgrade-panel");
    gui.PlayPanel->UpgradePanel = panel.Add<UpgradePanel>();
    SceneObject& controls = Layer(panel, "controls");
    BuildDisplays(Layer(panel, "displays"), gui);
    SceneObject& hints = Layer(panel, "hints");

    SceneObject& sideScreens = Layer(canvas, "side-screens");
    BuildCoinCounter(canvas, gui);
    gui.MoneyPanel = Layer(canvas, "flying-coins");
    gui.MoneyRectTransform = FlyingCoin();
    SceneObject& overlays = Layer(canvas, "overlays");
    // The dialogs' layer is created here, after the others, which puts it in front.
    return {gui, controls, hints, sideScreens, overlays, Layer(canvas, "dialogs")};
}

Hud BuildHud(const std::array<MenuCatalog, MapCount>& catalogs) {
    const Hud hud = BuildBareHud();
    UpgradePanel& panel = *hud.Gui.PlayPanel->UpgradePanel;
    BuildScreenButtons(hud.Controls, hud.Gui);
    // At the back of the side screens' layer, so that it outlasts the play screen.
    BuildSettingsButton(hud.SideScreens, hud.Gui);
    BuildStateScreens(hud.SideScreens, hud.Gui);

    // Goes in before the arrows and menus, so that their buttons are drawn on top of it.
    Kit::Picture(hud.Controls, "dock", ControlLayout::Dock(), Surfaces::Rounded(ControlLayout::DockRadius),
                 Theme::Shade);
    BuildMapArrows(hud.Controls, panel);
    for (const Maps map : AllMaps) {
        // Panels are appended in the order of `AllMaps`, while the catalog is looked up by the
        // map's index.
        panel.Panels.emplace_back(BuildMapMenu(hud.Controls, map, catalogs[IndexOf(map)]));
    }
    return hud;
}

} // namespace Orvanel
