/*
 * Keeps a fixed ring of slots whose plain average is the weighted mean; adding a value overwrites
 * the oldest slots.
 */
#include "core/utilities/WeightedValue.h"

#include "platform/base/Numbers.h"

#include <numeric>

namespace Orvanel {

WeightedValue::WeightedValue(int size) : m_WeightedValues(std::max(size, 1)) {}

void WeightedValue::AddWeightedValue(float value, float weight) {
    const int size = Count(m_WeightedValues);
    // With 10 slots a weight of 0.5 takes Truncate(4.5) + 1 = 5 of them.
    const int slots = Truncate(static_cast<float>(size - 1) * std::min(weight, 1.0f)) + 1;
    for (int i = 0; i < slots; ++i) {
        m_WeightedValues[m_WeightedValuesIndex] = value;
        m_WeightedValuesIndex = (m_WeightedValuesIndex + 1) % size;
    }
}

// Slots not yet written count as 0 and pull the mean down.
float WeightedValue::GetWeightedValue() const {
    return std::accumulate(m_WeightedValues.begin(), m_WeightedValues.end(), 0.0f) /
           static_cast<float>(m_WeightedValues.size());
}

} // namespace Orvanel
