#pragma once

#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"

#include <optional>

namespace Orvanel {

/// The reward animation: coins pop up around a point, one a frame, and then fly to the counter together.
struct CoinFlight {
    Template Coin;
    Handle<SceneObject> Parent;
    Handle<SceneObject> Target;
    /// Where the coins gather, from their anchor.
    Vec2 Center{0};
    /// None keeps the template's anchors.
    std::optional<Vec2> Anchor;
};

Routine Fly(CoinFlight flight);

} // namespace Orvanel
