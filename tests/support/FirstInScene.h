#pragma once

#include "platform/scene/World.h"

namespace Orvanel {

/// The first T in the running scene, shown or not. Throws when there is none.
template <typename T>
T& FirstInScene() {
    return *Handle<T>(World::Current().Root().GetInChildren<T>());
}

} // namespace Orvanel
