#pragma once

#include <cstdint>

namespace Orvanel {

inline constexpr std::uint32_t AllLayers = ~0u;

/// The layer mask of one render layer; join masks with |.
constexpr std::uint32_t LayerBit(int layer) {
    return 1u << (static_cast<unsigned>(layer) % 32u);
}

/// What a camera takes in. The insets keep the picture clear of the bars at the top and bottom of the screen: what the
/// camera aims at is centred in the free area between them, and the field of view spans that area's smaller side.
struct Lens {
    float FieldOfView = 40.0f; ///< Degrees.
    float Near = 0.1f;
    float Far = 1000.0f;
    std::uint32_t LayerMask = AllLayers;
    float TopInset = 0.0f;    ///< Canvas units.
    float BottomInset = 0.0f; ///< Canvas units.
};

} // namespace Orvanel
