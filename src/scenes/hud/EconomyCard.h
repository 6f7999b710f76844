#pragma once

#include "core/ButtonType.h"
#include "core/Maps.h"
#include "platform/base/Handle.h"

#include <vector>

namespace Orvanel {

class Button;
class EconomyButton;
class Image;
class SceneObject;
class Text;

/// How a button of the economy row looks, whichever component runs it.
struct EconomyCard {
    Maps Map;
    ButtonType Type;
    SceneObject& Object;
    Orvanel::Button& Button;
    /// Wears the active background.
    Image& Background;
    Text& MoneyText;
    SceneObject& PriceFace;
    SceneObject& VideoFace;

    /// Gives a component the card's parts and its presses.
    void Wire(EconomyButton& component) const;
};

/// The cards of a map, each in its place: three upgrades, the sale and, where there are pens, the merge, hidden.
std::vector<EconomyCard> BuildEconomyCards(SceneObject& parent, Maps map);

} // namespace Orvanel
