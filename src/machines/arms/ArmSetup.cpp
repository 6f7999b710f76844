/*
 * Hands out an arm's ten slots to pens and takes them back. The free list, the pen list and the
 * slot map change together in AddPen and RemovePen, so a slot is either free or held by one pen.
 * The other methods turn the pivot or switch the brushes.
 */
#include "machines/arms/ArmSetup.h"

#include "machines/PenScript.h"
#include "platform/animation/Animate.h"
#include "platform/graphics/PaintSphere.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace Orvanel {
namespace {

constexpr float StraightenSeconds = 0.5f;

} // namespace

void ArmSetup::AddPen(PenScript& pen, Color color, bool reversePlace, bool isSpecialOffer) {
    // RemovePen appends freed slots at the end, so the list is sorted before an end is picked.
    // From 3, 7 and 1, the reverse order takes slot 7 and the normal one slot 1.
    std::ranges::sort(m_EmptyPositionList);
    const int slot = m_EmptyPositionList.at(reversePlace ? m_EmptyPositionList.size() - 1 : 0);
    std::erase(m_EmptyPositionList, slot);
    m_Pens.emplace_back(pen);
    m_SlotOfPen[&pen] = slot;

    // The parent comes first, because the position and rotation that follow are meant in the
    // pivot's frame.
    pen.Object().SetParent(Arm);
    pen.Object().SetLocalPosition(SlotPosition(slot));
    pen.Object().SetLocalRotation(NoRotation);
    if (isSpecialOffer) {
        pen.SetPenLevel(PenLevels::Special);
        pen.SpecialOffer();
    } else {
        pen.SetColor(color, false);
    }
}

void ArmSetup::RemovePen(const PenScript& pen) {
    // extract gives an empty node for a pen that is not here, and nothing is changed.
    if (const auto entry = m_SlotOfPen.extract(&pen)) {
        m_EmptyPositionList.push_back(entry.mapped());
        std::erase(m_Pens, &pen);
    }
}

void ArmSetup::AddIncome(SceneObject& marker) {
    m_Incomes.emplace_back(marker);
}

void ArmSetup::SetAngle(float angle) const {
    Arm->SetLocalRotation(AngleAxis(Degrees(angle), Axis::Up));
}

void ArmSetup::SetQuaternionIdentity() const {
    Animate::LocalRotation(*Arm, Vec3(0), StraightenSeconds).SetEase(Ease::Linear);
}

void ArmSetup::KillTween() const {
    Animate::Kill(*Arm);
}

void ArmSetup::ShowBrushes(bool shown) const {
    for (const PenScript* pen : m_Pens) {
        pen->PaintSphere().Object().SetActive(shown);
    }
}

} // namespace Orvanel
