#pragma once

#include "platform/scene/Random.h"

namespace Orvanel {

/// A range of values for a scene to set.
struct MinMaxPair {
    MinMaxPair(int min, int max) : Min(static_cast<float>(min)), Max(static_cast<float>(max)), IsInt(true) {}
    MinMaxPair(float min, float max) : Min(min), Max(max) {}

    /// Both ends included.
    float RandomValue() const { return Random::Range(Min, Max); }
    float Clamp(float value) const { return value < Min ? Min : value > Max ? Max : value; }

    float Min;
    float Max;
    bool IsInt = false;
};

} // namespace Orvanel
