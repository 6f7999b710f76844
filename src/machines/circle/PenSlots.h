#pragma once

#include "machines/shared/PenLevels.h"

#include <map>

namespace Orvanel {

/// The pens on the small circle, and the slot that each stands in.
class PenSlots final {
public:
    const PenList& Pens() const { return m_PenObjects; }

    /// The special pen is not counted.
    int OrdinaryCount() const;

    /// The lowest free slot.
    int GetPenPositionDegreeIndex() const;
    void Add(PenScript& pen, int slot);
    void Remove(const PenScript& pen);
    /// Gives every pen the slot of its place in the list.
    void Renumber();

    /// Looks for three pens to merge, which sorts the list by level.
    std::optional<MergeGroup> FindMerge() { return PenLevels::FindMerge(m_PenObjects); }

private:
    PenList m_PenObjects;
    std::map<const PenScript*, int> m_PenAngleIndexDict;
};

} // namespace Orvanel
