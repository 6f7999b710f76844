/*
 * Keeps each pen's slot apart from its place in the list, because FindMerge reorders the list
 * while the pens stay where they stand.
 */
#include "machines/circle/PenSlots.h"

#include "machines/PenScript.h"

#include <algorithm>

namespace Orvanel {

int PenSlots::OrdinaryCount() const {
    return static_cast<int>(std::ranges::count_if(
        m_PenObjects, [](const Handle<PenScript>& pen) { return pen->PenLevel() != PenLevels::Special; }));
}

// Slots 0, 1 and 3 taken give 2. There is no upper bound, so the slot may lie beyond the rig's
// angles.
int PenSlots::GetPenPositionDegreeIndex() const {
    int slot = 0;
    while (std::ranges::any_of(m_PenAngleIndexDict, [slot](const auto& taken) { return taken.second == slot; })) {
        ++slot;
    }
    return slot;
}

void PenSlots::Add(PenScript& pen, int slot) {
    m_PenObjects.emplace_back(pen);
    m_PenAngleIndexDict[&pen] = slot;
}

void PenSlots::Remove(const PenScript& pen) {
    std::erase(m_PenObjects, &pen);
    m_PenAngleIndexDict.erase(&pen);
}

void PenSlots::Renumber() {
    for (int slot = 0; const PenScript* pen : m_PenObjects) {
        m_PenAngleIndexDict[pen] = slot++;
    }
}

} // namespace Orvanel
