/*
 * Creates one map's menu and has the economy row, the side offers and the sub-menus add their
 * parts to it.
 */
#include "scenes/hud/MapMenu.h"

#include "economy/Menu.h"
#include "scenes/hud/EconomyRow.h"
#include "scenes/hud/SideOffers.h"
#include "scenes/hud/SubMenus.h"
#include "scenes/kit/Kit.h"

namespace Orvanel {

Menu& BuildMapMenu(SceneObject& parent, Maps map, const MenuCatalog& catalog) {
    SceneObject& object = Kit::Group(parent, "menu-" + std::to_string(IndexOf(map)), Place::Fill());
    object.Hide();
    auto& menu = object.Add<Menu>();
    // Must precede the row, which picks its cards by map.
    menu.Map = map;
    BuildEconomyRow(menu);
    BuildSideOffers(menu);
    BuildSubMenus(menu, catalog);
    return menu;
}

} // namespace Orvanel
