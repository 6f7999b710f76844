#pragma once

#include "core/Maps.h"

#include <compare>
#include <string>

namespace Orvanel {

/// A place in a map's gallery. Artworks hang from index 0 on without gaps, whatever the numbers of their files.
struct ArtItem {
    /// The index of an empty slot in a tab's list, and of no selection.
    static constexpr int NoIndex = -1;

    Maps Map{};
    int Index = 0;

    /// The key of its picture in the gallery, such as "Kinematics_0".
    std::string SpriteId() const;

    auto operator<=>(const ArtItem&) const = default;
};

} // namespace Orvanel
