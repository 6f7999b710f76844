#pragma once

namespace Orvanel {

class Menu;
struct MenuCatalog;

/// Builds a menu's grids of draw types and backgrounds, closed, and the buttons that open them.
void BuildSubMenus(Menu& menu, const MenuCatalog& catalog);

} // namespace Orvanel
