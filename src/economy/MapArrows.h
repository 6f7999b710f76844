#pragma once

#include "platform/base/Handle.h"

#include <string_view>

namespace Orvanel {

class Text;
class SceneObject;

/// One layout of the two arrows that lead to the neighbouring maps.
struct MapArrows {
    Handle<SceneObject> NextMapButton;
    Handle<SceneObject> PreMapButton;
    Handle<Text> NextMapButtonText;
    Handle<Text> PreMapButtonText;
    /// Its first child is the overlay that says the coins are not enough.
    Handle<Text> NextMapPriceText;

    /// Shows the arrows that lead somewhere from a map.
    void ShowFor(int map) const;
    void Hide() const;
    /// Labels each arrow with the map that it leads to.
    void LabelFor(int map) const;
    void ShowPrice(std::string_view price, bool isAffordable) const;
    void HidePrice() const;
};

} // namespace Orvanel
