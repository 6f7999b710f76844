#pragma once

namespace Orvanel {

class Menu;

/// Builds, hidden, a menu's three rewarded offers in the corners that the drawing leaves free.
void BuildSideOffers(Menu& menu);

} // namespace Orvanel
