#pragma once

#include "core/Maps.h"
#include "scenes/maps/MenuCatalog.h"

#include <array>

namespace Orvanel {

class GuiManager;
class SceneObject;

/// The canvas with the GUI manager and the play screen. Any other screen is built, hidden, in one of the layers below
/// and handed to the manager:
///
///     hud.Gui.ShopPanel = BuildShopScreen(hud.SideScreens);
///
/// The layers cover the canvas and are listed from back to front.
struct Hud {
    GuiManager& Gui;
    /// The play screen's buttons; hidden with the play screen. `Find("sell")` and
    /// `Find("draw-types")` give the first map's.
    SceneObject& Controls;
    /// Over the play screen and hidden with it: the tutorial.
    SceneObject& Hints;
    /// The art house and the shop. The coin counter stays in view over them, in the middle 400 units of their title
    /// bar.
    SceneObject& SideScreens;
    /// Over the coin counter: the leaderboard and the spectator view. The latter leaves the settings button in view, in
    /// the top right corner.
    SceneObject& Overlays;
    /// Over everything: settings, pop-ups, the rating prompt.
    SceneObject& Dialogs;
};

/// The whole play screen with a menu for each map, and the screens of the other game states.
Hud BuildHud(const std::array<MenuCatalog, MapCount>& catalogs);
/// Only the coins, the earnings and the level, for a scene without maps. It needs a game manager.
Hud BuildBareHud();

} // namespace Orvanel
