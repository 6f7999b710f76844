#pragma once

namespace Orvanel {

class Menu;

/// Builds a map's upgrade, merge and sell buttons, and the sale's multiplier, on its menu's object.
void BuildEconomyRow(Menu& menu);

} // namespace Orvanel
