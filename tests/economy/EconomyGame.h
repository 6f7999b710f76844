#pragma once

#include "screens/GuiManager.h"
#include "support/QuietGame.h"

#include <gmock/gmock.h>

// Shared by the tests of the play screen.
namespace Orvanel {

/// Long enough for the game to learn whether a video is available, and for a menu or an offer to slide in.
inline constexpr double Settle = 1.2;

/// The first object of that name on the canvas, shown or not: of a map's controls, the first map's.
inline SceneObject& FindOnCanvas(std::string_view name) {
    return *Handle(GuiManager::Instance()->Object().Find(name));
}

} // namespace Orvanel
