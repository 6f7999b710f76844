#pragma once

#include <vector>

namespace Orvanel {

/// A size that changes over one cycle of a particle system: a shape, times a multiplier.
struct SizeCurve {
    /// Evenly spaced from the cycle's start to its end, joined by straight lines.
    std::vector<float> Keys{1.0f};
    float Multiplier = 1.0f;

    /// The curve without its multiplier, at a phase from 0 to 1.
    float ShapeAt(float phase) const;
    float At(float phase) const { return ShapeAt(phase) * Multiplier; }

    bool operator==(const SizeCurve&) const = default;
};

} // namespace Orvanel
