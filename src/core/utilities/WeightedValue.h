#pragma once

#include <vector>

namespace Orvanel {

/// A running mean over a ring of slots, in which a weightier value takes more slots.
class WeightedValue final {
public:
    /// At least one slot; all start at 0.
    explicit WeightedValue(int size);

    /// A weight of 0 takes one slot, a weight of 1 all of them.
    void AddWeightedValue(float value, float weight);
    float GetWeightedValue() const;

private:
    std::vector<float> m_WeightedValues;
    int m_WeightedValuesIndex = 0;
};

} // namespace Orvanel
