/*
 * Runs the arm machine: it applies purchases, rewards and merges to the stored counts in Registry
 * and to the ArmChain that shows them. Registry holds what survives a restart, and OnStart
 * rebuilds the chain from it. Each physics step moves the arms, then the hold multiplier, then the
 * income timer. Pens on the waiting arm are counted and saved but neither merge nor add to the pen
 * weights until they move to a shown arm, so whatever lets them move also updates the merge
 * button.
 */
#include "machines/arms/KinematicsManager.h"

#include "collections/ArtManager.h"
#include "core/EventManager.h"
#include "core/Registry.h"
#include "machines/PenScript.h"
#include "platform/animation/Animate.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/VirtualCamera.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <iterator>

namespace Orvanel {
namespace {

constexpr float SpeedBoostFactor = 2;
constexpr float HeldInputMultiplier = 2;
/// The input multiplier's gain a second while the screen is held; it loses 1 a second afterwards.
constexpr float InputMultiplierGain = 2;
constexpr float EarningsDisplayDelay = 0.5f;
constexpr float CameraSeconds = 1;
/// A little longer than the arms take to straighten.
constexpr float ModeChangeSeconds = 0.55f;
const Vec3 MergeMeetingPoint{0, 5, 0};

} // namespace

KinematicsManager::KinematicsManager() : PenMachine(Maps::Kinematics, SpeedBoostFactor) {}

// Start-up

void KinematicsManager::OnCreate() {
    // One arm is set up early, before OnStart reads the stored number; the chain's per-count lists
    // have no entry for zero arms.
    Chain.InitialArm(1);
}

void KinematicsManager::OnEnable() {
    PenMachine::OnEnable();
    Listen(EventManager::Hub().MapChangedEvent, &KinematicsManager::MapChangeEvent);
    Chain.NudgeFirstArm();
}

void KinematicsManager::OnStart() {
    PenMachine::OnStart();
    m_IncomeTimer.Begin(IncomeInterval);
    CallLater(EarningsDisplayDelay, &KinematicsManager::SetEarningPerSeconds);
    // The arms must be there before the pens, since each pen goes to the first shown arm with room
    // and waits only beyond those.
    Chain.InitialArm(ArmCount());
    InitialPen();
    InitialIncome();
    InitialMenuButtonData();
    // Needed even after the draw type was applied, because ChangeRotateMode returns early when the
    // stored mode is already the chain's.
    SetCameraOffset();
    RefreshMaxedButtons();
}

void KinematicsManager::InitialPen() {
    Chain.InitialPen(PenCount(), GetPenLevels(), Colors);
    RefreshMergeButton();
}

void KinematicsManager::InitialIncome() const {
    Chain.ShowIncomePoints(IncomeCount());
}

void KinematicsManager::InitialMenuButtonData() {
    ChangeRotateMode(DrawTypes.at(StoredDrawType(Count(DrawTypes))).RotateMode);
    ApplyBackGround(StoredBackGround(Count(BackGroundColors)));
}

int KinematicsManager::ArmCount() const {
    return Registry::ArmCount.Within(1, Count(Chain.Arms));
}

int KinematicsManager::PenCount() const {
    // The ceiling counts the slots of all the arms, shown or not: 4 arms allow 40 pens. Waiting
    // pens are included in the count.
    return Registry::KinematicsMapPenCount.Within(1, Count(Chain.Arms) * ArmSetup::SlotCount);
}

int KinematicsManager::IncomeCount() const {
    return Registry::Map1IncomeCount.Within(1, IncomeLimit());
}

int KinematicsManager::IncomeLimit() const {
    // Entry 0 is the limit for a single arm, so the limit follows the stored arm count.
    return ArmIncomeLimit.at(ArmCount() - 1);
}

// Motion and earnings

void KinematicsManager::OnInputFrame(bool held, float seconds) {
    PenMachine::OnInputFrame(held, seconds);
    if (held) {
        // From 1, half a second of holding reaches 2, and a full second after release brings it
        // back to 1. The bounds are tested before the step, so a long frame can pass one until the
        // next frame.
        m_InputMultiplier = m_InputMultiplier >= HeldInputMultiplier
                                ? HeldInputMultiplier
                                : m_InputMultiplier + InputMultiplierGain * seconds;
    } else {
        m_InputMultiplier = m_InputMultiplier <= 1 ? 1 : m_InputMultiplier - seconds;
    }
}

void KinematicsManager::OnPhysicsStep() {
    UpdateArms();
    StepRotateMultiplier(Time::PhysicsStep);
    TickIncome();
}

void KinematicsManager::UpdateArms() {
    const float boost = RewardedSpeedMultiplier();
    // Holding and the speed boost multiply: with both at 2, the arm turns four times as far in a
    // step. The swing's phase below is scaled the same way.
    const float turnDegrees = boost * (m_InputMultiplier * (Time::PhysicsStep * Rotate360SpeedMultiplier));
    const float swingRadians = Time::PhysicsStep * m_InputMultiplier * boost;
    Chain.UpdateArms(turnDegrees, swingRadians);
}

void KinematicsManager::TickIncome() {
    if (const std::optional<int> point = m_IncomeTimer.Advance(Time::PhysicsStep, IsHolding(), IncomeLimit())) {
        const float boost = RewardedIncomeMultiplier();
        // The first amount counts pens and points, the second uses the pens' weights and the
        // special bonus. With 4 pens, 3 points and a boost of 2, the first is 2 * (4 + 3) = 14.
        // Only the second needs the saturating sum, as both counts are bounded.
        RaiseIncome(*point, boost * static_cast<float>(PenCount() + IncomeCount()),
                    boost * static_cast<float>(SaturatingAdd(GetTotalIncome(), IncomeCount())));
    }
}

void KinematicsManager::MapChangeEvent() {
    CallLater(EarningsDisplayDelay, &KinematicsManager::SetEarningPerSeconds);
}

void KinematicsManager::SetEarningPerSeconds() {
    // By now the map may have been left, and the display then belongs to another machine.
    if (IsEnabled()) {
        RefreshEarnings();
    }
}

// Upgrades

bool KinematicsManager::IsPenMaxed() const {
    // The index reaches the arm count only when every shown arm is full. A special pen takes up a
    // slot here like any other, although it is not in PenCount.
    return Chain.PenArmIndex() >= ArmCount();
}

bool KinematicsManager::IsArmMaxed() const {
    return ArmCount() >= Count(Chain.Arms);
}

bool KinematicsManager::IsIncomeMaxed() const {
    // Equality is enough, because IncomeCount is read within this same limit.
    return IncomeCount() == IncomeLimit();
}

void KinematicsManager::ApplyPurchase(ButtonType type) {
    switch (type) {
    case ButtonType::SellArt: SellArt(); break;
    case ButtonType::AddPencil: AddPen(false, 0); break;
    case ButtonType::AddIncome: AddIncome(); break;
    case ButtonType::AddArm: AddArm(); break;
    default: break;
    }
}

void KinematicsManager::SellArt() {
    // Canvases left over from smaller arm counts are hidden here; ClearSoldDrawing then wipes the
    // whole list.
    Chain.ShowOnlyCurrentCanvases();
    ClearSoldDrawing();
}

Handle<PenScript> KinematicsManager::AddPen(bool isSpecialOffer, int penLevel) {
    // Checked before MakePen, so that no pen is created that could not be kept.
    if (!Chain.CanTakePen()) {
        return {};
    }
    PenScript& pen = Chain.MakePen(penLevel);
    // A special pen is temporary and must not enter the stored count. A bought pen's level is not
    // saved here, as a missing level is read back as 0.
    if (!isSpecialOffer) {
        Registry::KinematicsMapPenCount.Set(PenCount() + 1);
        Registry::Save();
    }
    // An ordinary pen may wait on the next arm, but a special one is placed only on a shown arm.
    // Otherwise it stays hidden and is still returned, so that its owner can remove it later.
    if (!isSpecialOffer || !IsPenMaxed()) {
        Chain.PlacePen(pen, Colors, isSpecialOffer);
    }
    RefreshMergeButton();
    return pen;
}

void KinematicsManager::AddIncome() {
    if (IsIncomeMaxed()) {
        return;
    }
    Registry::Map1IncomeCount.Set(IncomeCount() + 1);
    Registry::Save();
    Chain.ShowIncomePoints(IncomeCount());
}

void KinematicsManager::AddArm() {
    if (IsArmMaxed()) {
        return;
    }
    Registry::ArmCount.Set(ArmCount() + 1);
    Registry::Save();
    // Asked before the chain grows, because afterwards the waiting pens belong to a shown arm and
    // the answer would refer to the arm beyond it.
    const bool pensWaited = !Chain.WaitingPens().empty();
    Chain.AddArm();
    // Follows Chain.AddArm because the offset depends on the chain's own arm count.
    SetCameraOffset();
    ChangeIncomePositions();
    if (pensWaited) {
        RefreshMergeButton();
    }
}

void KinematicsManager::ChangeIncomePositions() const {
    Chain.ShowIncomePoints(IncomeCount());
}

void KinematicsManager::SetCameraOffset() {
    VirtualCamera& camera = MapCamera();
    // Finishing the earlier tween keeps two of them from driving the same offset, and the new one
    // starts from the earlier one's end.
    m_CameraTween.Complete();
    m_CameraTween = Animate::Field(camera, camera.FollowOffset, Chain.CameraOffset(), CameraSeconds);
    ArtManager::Instance()->SetKinematicCamera(ArmCount() - 1);
}

// Merging and the special pen

bool KinematicsManager::IsMergeable() {
    // Only pens on shown arms are searched, the same set that MergePens draws on.
    PenList pens = Chain.Pens();
    return PenLevels::FindMerge(pens).has_value();
}

void KinematicsManager::MergePens() {
    PenList pens = Chain.Pens();
    // Of equal pens the outer ones merge, where the new colour shows best. A single arm lists those first already.
    if (Chain.ArmCount() > 1) {
        std::ranges::reverse(pens);
    }
    const std::optional<MergeGroup> group = PenLevels::FindMerge(pens);
    if (!group) {
        return;
    }
    // Comes after the search, so a request that finds no group leaves a running flight alone. The
    // pens that flight destroys left the chain when it began, so they cannot be in the new group.
    FinishMerge();

    const auto& [survivor, second, third] = *group;
    // Three pens become one: the survivor goes up a level and the count falls by two, for example
    // from 12 to 10. Each removal below can also bring a waiting pen onto a shown arm.
    Promote(*survivor);
    Registry::KinematicsMapPenCount.Set(PenCount() - 2);
    Chain.RemovePen(*second);
    Chain.RemovePen(*third);

    // Read again after the removals, so that pens which have just moved up are saved among the
    // shown ones.
    PenList remaining = Chain.Pens();
    PenLevels::Sort(remaining);
    UpdatePenLevels(std::move(remaining));
    // The survivor is captured by value because the group is local and the callback can run after
    // this method returns. Its line changes colour only when the pens meet.
    FlyMerge(*group, MergeMeetingPoint, [this, merged = survivor] { Recolor(*merged); });
}

void KinematicsManager::AddOneMoreMergedPen() {
    AddPen(false, LastMergedPenLevel());
    // A granted pen can have a level above 0, which a restart would lose if the levels were not
    // saved here.
    UpdatePenLevels(Chain.Pens());
    RefreshMergeButton();
}

void KinematicsManager::UpdatePenLevels(PenList pens) const {
    // The waiting pens come last, so that a restart leaves the same ones waiting.
    std::ranges::copy(Chain.WaitingPens(), std::back_inserter(pens));
    Registry::SetPenLevels(Map(), PenLevels::ToText(pens));
}

void KinematicsManager::RemoveSpecialPen() {
    if (const Handle<PenScript> pen = TakeSpecialPen()) {
        // Asked before the removal, which may move a waiting pen into the freed slot. That pen
        // then starts to count, hence the two refreshes below.
        const bool pensWaited = !Chain.WaitingPens().empty();
        // The chain has to let go of the pen before its object is destroyed.
        Chain.RemovePen(*pen);
        pen->Remove();
        if (pensWaited) {
            RefreshEarnings();
            RefreshMergeButton();
        }
    }
    // Raised even without a pen, since a grant that found no room still ran its countdown.
    EventManager::Hub().RewardedEffectFinished.Raise(PopUpType::Gradient);
    RefreshMaxedButtons();
}

// Draw types

void KinematicsManager::ApplyDrawType(int id) {
    for (const DrawType& drawType : DrawTypes) {
        if (drawType.Id == id) {
            ChangeRotateMode(drawType.RotateMode);
        }
    }
}

void KinematicsManager::ChangeRotateMode(RotateMode mode) {
    // Choosing the current mode again must not wipe the drawing.
    if (mode == Chain.Mode()) {
        return;
    }
    SellArt();
    // A quick second change could otherwise be caught by the first one's pending call, which would
    // turn the brushes on while the arms are still moving.
    CancelCall(&KinematicsManager::OpenPainting);
    // The brushes go off before the arms start for their new pose, so the way there leaves no
    // lines. They come back after 0.55 seconds, just past the 0.5 that straightening takes.
    Chain.SetPainting(false);
    Chain.SetMode(mode);
    SetCameraOffset();
    CallLater(ModeChangeSeconds, &KinematicsManager::OpenPainting);
}

} // namespace Orvanel
