#pragma once

#include "machines/PenMachine.h"
#include "machines/circle/CircleRig.h"
#include "machines/circle/PenSlots.h"
#include "platform/animation/Animation.h"

namespace Orvanel {

/// The machine of the first map. A small circle spins inside a ring, and the pens fixed on it trace looping curves;
/// each time it passes an income point on the ring, the drawing gains in value. This class holds the rules and the
/// saved state, its CircleRig the geometry.
class RotationManager final : public PenMachine {
public:
    using DrawTypes = CircleDrawType;

    // Set by the scene.
    CircleRig Rig;

    RotationManager();

    int GetTotalPenLevelIncome() const { return GetTotalIncome(); }
    /// Unlike the other machines' limits, this one leaves the speed boost out.
    float GetSellLimit() const override;
    /// The income point that the small circle is passing in this physics step, or -1.
    int CheckForIncome() const;

    /// Whether the pens have used up the allowance of the steps reached.
    bool CalculatePenMaxed() const;
    bool IsPenMaxed() const override { return CalculatePenMaxed(); }
    bool IsScaleMaxed() const override;
    bool IsIncomeMaxed() const override;

    bool IsMergeable() override;
    void MergePens() override;
    void AddOneMoreMergedPen() override;
    void RemoveSpecialPen() override;

    /// Sets the small circle's speed, in degrees a second, without storing anything.
    void ChangeDrawType(int circleRotationSpeed);

    static Vec3 CalcAnglePosition(float degrees, float radius) { return PointOnCircle(degrees, radius); }

    /// The pens on the small circle, the special pen included.
    const PenList& Pens() const { return m_Slots.Pens(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnInputFrame(bool held, float seconds) override;

    PenList EarningPens() const override { return Pens(); }
    int IncomeCount() const override;
    Handle<PenScript> AddSpecialPen() override;
    void ApplyPurchase(ButtonType type) override;
    void ApplyDrawType(int id) override;

    void GetPenCountPerScale();
    /// How many pens the steps up to this one allow.
    int PenAllowance(int step) const;
    void InitialProperties();
    void InitialMenuButtonData();

    void SellArt();
    void AddPencil(int level);
    /// Makes a pen in slot `index`, without counting it.
    PenScript& AddPen(int index, bool isSpecialOffer, int penLevel);
    void StorePenLevels() const;
    void ScaleUp();
    /// Shows the next step's parts and takes the cameras along: at once when `isInitial`, otherwise in a glide.
    void ScaleOuterCircle(bool isInitial);
    void ReplacePens();
    void AddIncome();

    void CountTutorialHold(float seconds);
    void OnCoinUpdateDrawTypeTutorial();

    PenSlots m_Slots;
    Animation m_CameraTween;
    /// Seconds of holding that the tutorial still asks for.
    float m_TutorialHoldTimer = 2;
    bool m_TutorialFinished = false;
};

} // namespace Orvanel
