#pragma once

#include "platform/ui/Sprite.h"

#include <vector>

namespace Orvanel {

/// What a map's menu has on offer, by id. Each map's builder supplies one.
struct MenuCatalog {
    struct DrawType {
        /// Shows the pattern that the draw type draws.
        Sprite Icon;
        int Cost = 0;
    };

    std::vector<DrawType> DrawTypes;
    std::vector<int> BackgroundCosts;
};

} // namespace Orvanel
