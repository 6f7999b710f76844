#pragma once

#include "core/MemberName.h"
#include "platform/graphics/Lens.h"

namespace Orvanel {

/// The render layers besides the default one, 0. The photo camera sees only Ground: grounds and what is drawn on them.
enum class Layer { Ground = 8, ShopPlatform = 9 };

namespace LayerHelper {

/// The mask of a camera that sees these layers.
constexpr std::uint32_t Or(std::initializer_list<Layer> layers) {
    std::uint32_t mask = 0;
    for (const Layer layer : layers) {
        mask |= LayerBit(IndexOf(layer));
    }
    return mask;
}

} // namespace LayerHelper

} // namespace Orvanel
