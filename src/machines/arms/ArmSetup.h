#pragma once

#include "machines/shared/PenLevels.h"
#include "platform/base/Color.h"
#include "platform/base/Math.h"

#include <map>
#include <vector>

namespace Orvanel {

class SceneObject;

/// One arm of a chain: its pivot, how it swings, and the ten slots along it in which it carries pens.
class ArmSetup final {
public:
    static constexpr int SlotCount = 10;

    // Set by the scene.
    /// The pivot that is turned; the pens are its children.
    Handle<SceneObject> Arm;
    /// The visible bar, and the joint from which the next arm hangs.
    Handle<SceneObject> Cube;
    Handle<SceneObject> Parent;
    /// The swing's frequency, and its phase and amplitude in radians.
    float AngleInRadMultiplier = 0;
    float RadianOffset = 0;
    float AngleMultiplier = 0;

    /// Where the pen of a slot stands in the pivot's frame. Slot 0 is at the pivot.
    static Vec3 SlotPosition(int slot) { return {static_cast<float>(slot), -0.5f, 0.12f}; }

    /// Puts a pen in the lowest free slot, or with `reversePlace` in the highest. The arm must not be full.
    void AddPen(PenScript& pen, Color color, bool reversePlace, bool isSpecialOffer);
    /// Frees the slot that the pen was given, wherever the pen is by now. The pen's object is left to the caller, and a
    /// pen that is not on this arm is ignored.
    void RemovePen(const PenScript& pen);

    /// In the order in which they were put on.
    const PenList& PenScripts() const { return m_Pens; }
    int PenCount() const { return static_cast<int>(m_Pens.size()); }
    bool IsFull() const { return m_EmptyPositionList.empty(); }
    const std::vector<int>& EmptyPositionList() const { return m_EmptyPositionList; }

    int IncomeCount() const { return static_cast<int>(m_Incomes.size()); }
    void AddIncome(SceneObject& marker);

    /// Turns the arm to an angle in radians from the direction of the arm before it.
    void SetAngle(float angle) const;
    /// Straightens the arm in half a second, unless KillTween stops it on the way.
    void SetQuaternionIdentity() const;
    void KillTween() const;

    /// Hide and show the brushes of the arm's pens.
    void ClosePenPaintSphere() const { ShowBrushes(false); }
    void OpenPenPaintSphere() const { ShowBrushes(true); }

private:
    void ShowBrushes(bool shown) const;

    std::vector<int> m_EmptyPositionList{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    PenList m_Pens;
    std::map<const PenScript*, int> m_SlotOfPen;
    std::vector<Handle<SceneObject>> m_Incomes;
};

} // namespace Orvanel
