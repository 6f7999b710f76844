#include "machines/circle/PenSlots.h"

#include "machines/PenScript.h"
#include "platform/base/Numbers.h"

#include <algorithm>

namespace Orvanel {

int PenSlots::OrdinaryCount() const {
    return static_cast<int>(std::ranges::count_if(
        m_Pens, [](const Handle<PenScript>& pen) { return pen->PenLevel() != PenLevels::Special; }));
}

int PenSlots::GetPenPositionDegreeIndex() const {
    int slot = 0;
    while (m_PenBySlot.contains(slot))
        ++slot;
    return slot;
}

void PenSlots::Add(PenScript& pen, int slot) {
    m_Pens.emplace_back(pen);
    m_PenBySlot[slot] = &pen;
}

void PenSlots::Remove(const PenScript& pen) {
    std::erase(m_Pens, &pen);
    std::erase_if(m_PenBySlot, [&pen](const auto& entry) { return entry.second == &pen; });
}

void PenSlots::Renumber() {
    m_PenBySlot.clear();
    for (const Handle<PenScript>& pen : m_Pens)
        m_PenBySlot.emplace(Count(m_PenBySlot), pen.Get());
}

} // namespace Orvanel
