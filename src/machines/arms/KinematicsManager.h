#pragma once

#include "machines/PenMachine.h"
#include "machines/arms/ArmChain.h"
#include "machines/shared/IncomeTimer.h"
#include "platform/animation/Animation.h"

namespace Orvanel {

/// The machine of the second map: a chain of arms that turns or swings and carries the pens. Its drawing gains in value
/// by the clock. This class holds the rules and the saved state, its ArmChain the geometry.
class KinematicsManager final : public PenMachine {
public:
    using RotateMode = Orvanel::RotateMode;
    using ArmSetup = Orvanel::ArmSetup;

    /// An item of the map's menu, and how the chain moves once it is chosen.
    struct DrawType {
        int Id = 0;
        Orvanel::RotateMode RotateMode = Orvanel::RotateMode::Rotate360;
    };

    // Set by the scene.
    ArmChain Chain;
    std::vector<DrawType> DrawTypes;
    /// The most income points, by arm count. It must not fall.
    std::vector<int> ArmIncomeLimit;
    /// The first arm's speed while the chain turns, in degrees a second.
    float Rotate360SpeedMultiplier = 30;
    /// Seconds between income ticks.
    float IncomeInterval = 5;

    KinematicsManager();

    bool IsPenMaxed() const override;
    bool IsArmMaxed() const;
    bool IsScaleMaxed() const override { return IsArmMaxed(); }
    bool IsIncomeMaxed() const override;

    bool IsMergeable() override;
    void MergePens() override;
    void AddOneMoreMergedPen() override;
    void RemoveSpecialPen() override;

    /// Changing to the other mode clears the drawing, unpaid, and lifts the brushes until the arms are in their pose.
    void ChangeRotateMode(RotateMode mode);

    static Vec3 CalcAnglePosition(float degrees, float radius) { return PointOnCircle(degrees, radius); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnInputFrame(bool held, float seconds) override;

    PenList EarningPens() const override { return Chain.Pens(); }
    int IncomeCount() const override;
    Handle<PenScript> AddSpecialPen() override { return AddPen(true, 0); }
    void ApplyPurchase(ButtonType type) override;
    void ApplyDrawType(int id) override;

    // The saved counts, brought inside the scene's tables.
    int ArmCount() const;
    int PenCount() const;
    int IncomeLimit() const;

    void InitialPen();
    void InitialIncome() const;
    void InitialMenuButtonData();

    void UpdateArms();
    void TickIncome();
    void MapChangeEvent();
    void SetEarningPerSeconds();

    void SellArt();
    /// When the bought arms are full, an ordinary pen waits for a slot and the special pen stays on no arm. No pen is
    /// made, or counted, when there is no room to wait either.
    Handle<PenScript> AddPen(bool isSpecialOffer, int penLevel);
    void AddIncome();
    void AddArm();
    /// Moves the income points out to the reach of a new arm.
    void ChangeIncomePositions() const;
    /// Stores the levels of these pens and of the waiting ones.
    void UpdatePenLevels(PenList pens) const;

    void SetCameraOffset();
    void OpenPainting() { Chain.SetPainting(true); }

    /// How much faster the chain moves for being held: from 1 to 2.
    float m_InputMultiplier = 1;
    IncomeTimer m_IncomeTimer;
    Animation m_CameraTween;
};

} // namespace Orvanel
