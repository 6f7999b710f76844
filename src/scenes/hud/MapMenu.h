#pragma once

#include "core/Maps.h"

namespace Orvanel {

class Menu;
class SceneObject;
struct MenuCatalog;

/// Builds, hidden, everything on the play screen that belongs to one map.
Menu& BuildMapMenu(SceneObject& parent, Maps map, const MenuCatalog& catalog);

} // namespace Orvanel
