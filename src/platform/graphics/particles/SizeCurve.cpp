/*
 * Reads a size curve by blending the two keys around a phase; a lone key is constant, and no keys
 * mean 1.
 */
#include "platform/graphics/particles/SizeCurve.h"

#include "platform/base/Math.h"
#include "platform/base/Numbers.h"

namespace Orvanel {

float SizeCurve::ShapeAt(float phase) const {
    if (Keys.size() < 2) {
        return Keys.empty() ? 1.0f : Keys.front();
    }
    const float place = std::clamp(phase, 0.0f, 1.0f) * static_cast<float>(Keys.size() - 1);
    // At phase 1 the place is the last key, so the pair starts one earlier and the blend is 1.
    const int key = std::min(Truncate(place), Count(Keys) - 2);
    return Lerp(Keys[key], Keys[key + 1], place - static_cast<float>(key));
}

} // namespace Orvanel
