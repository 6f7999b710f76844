#pragma once

#include "platform/base/Numbers.h"
#include "platform/scene/Random.h"

#include <utility>
#include <vector>

namespace Orvanel {

class SceneObject;

namespace Extensions {

/// In place, from the end, with the game's random source.
template <typename T>
void Shuffle(std::vector<T>& list) {
    for (int n = Count(list); n > 1; --n) {
        std::swap(list[Random::Range(0, n)], list[n - 1]);
    }
}

/// The render layer of an object and of everything below it.
void SetLayerRecursively(SceneObject& object, int layer);

} // namespace Extensions

} // namespace Orvanel
