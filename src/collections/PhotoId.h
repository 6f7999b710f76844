#pragma once

#include "core/Maps.h"

#include <compare>

namespace Orvanel {

/// Names a photo by its map and its file number.
struct PhotoId {
    Maps Map{};
    int Number = 0;

    auto operator<=>(const PhotoId&) const = default;
};

} // namespace Orvanel
