/*
 * Runs the rules of the circle machine on top of PenMachine: it restores the saved state, pays
 * income as the small circle turns, and applies purchases, merges and the special pen. The rig
 * holds the geometry and m_Slots the pens, so a change to the pens has to reach both. Counts and
 * pen levels go to the Registry, from which OnStart rebuilds the scene. Each physics step turns
 * the rig first and then looks for an income point at the new angle.
 */
#include "machines/circle/RotationManager.h"

#include "collections/ArtManager.h"
#include "core/EventManager.h"
#include "core/Registry.h"
#include "core/config/Config.h"
#include "machines/PenScript.h"
#include "platform/animation/Animate.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/PaintCanvas.h"
#include "platform/graphics/PaintSphere.h"
#include "platform/graphics/VirtualCamera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "screens/tutorial/TutorialManager.h"

#include <numeric>

namespace Orvanel {
namespace {

constexpr float SpeedBoostFactor = 3;
constexpr float CameraSeconds = 1;
/// The pens that are there when the first scale step is bought draw with this radius from then on.
constexpr float FirstStepBrushRadius = 0.015f;
const Vec3 MergeMeetingPoint{0, 0.5f, 0};
/// Rewards and a lowered remote allowance leave more pens than slots. A saved game with more than these is damaged.
constexpr int MostExtraPens = 32;
constexpr int DrawTypeTutorialCoins = 1000;

} // namespace

RotationManager::RotationManager() : PenMachine(Maps::Trochel, SpeedBoostFactor) {}

// Start-up

void RotationManager::OnCreate() {
    Rig.ShowStep(0);
}

void RotationManager::OnEnable() {
    PenMachine::OnEnable();
    Listen(EventManager::Hub().UpdateCoinEvent, &RotationManager::OnCoinUpdateDrawTypeTutorial);
    // Or the display would go on showing the rate of the map just left.
    Listen(EventManager::Hub().MapChangedEvent, &RotationManager::RefreshEarnings);
}

// The order matters: the allowances decide how many slot angles are made, the pens need those
// angles, and the refreshes at the end need the pens.
void RotationManager::OnStart() {
    PenMachine::OnStart();
    m_TutorialFinished = Registry::TutorialFinished();
    GetPenCountPerScale();
    Rig.SetPenAngles();
    InitialProperties();
    InitialMenuButtonData();
    RefreshEarnings();
    RefreshMaxedButtons();
    RefreshMergeButton();
}

void RotationManager::GetPenCountPerScale() {
    const Config& config = Config::Instance();
    // A missing or negative count for step 0 leaves all the scene's allowances in force. Otherwise
    // a missing later count becomes 1 and a negative one 0.
    if (config.GetPenCount(0).value_or(-1) < 0) {
        return;
    }
    for (int step = 0; int& allowance : Rig.PenCountPerScale) {
        allowance = std::max(config.GetPenCount(step++).value_or(1), 0);
    }
}

void RotationManager::InitialProperties() {
    const int lastStep = Count(Rig.Steps) - 1;
    Rig.StartAt(Registry::ScaleCount.Within(0, lastStep), MapCamera());
    ArtManager::Instance()->ScaleCamera();

    const int incomePoints = Registry::Map0IncomeCount.Within(1, Count(Rig.ActiveStep().IncomePoints));
    for (int index = 0; index < incomePoints; ++index) {
        Rig.IncreaseIncome(index);
    }

    // The bound uses the allowance of all steps, not just of those reached: allowances of 4, 4 and
    // 4 give at most 12 + 32 = 44 pens.
    const int pens = Registry::PenCount.Within(1, PenAllowance(lastStep) + MostExtraPens);
    std::vector<int> levels = GetPenLevels();
    // Matches the stored levels to the pen count: levels 2 and 1 with four pens become 2, 1, 0, 0,
    // and surplus levels are dropped.
    levels.resize(static_cast<std::size_t>(pens));
    for (int slot = 0; const int level : levels) {
        AddPen(slot++, false, level);
    }
}

void RotationManager::InitialMenuButtonData() {
    ApplyDrawType(StoredDrawType(Count(Rig.DrawTypes)));
    ApplyBackGround(StoredBackGround(Count(BackGroundColors)));
}

// Motion and earnings

void RotationManager::OnPhysicsStep() {
    StepRotateMultiplier(Time::PhysicsStep);
    Rig.Turn(Time::PhysicsStep * RotateMultiplier() * RewardedSpeedMultiplier());
    if (const int point = CheckForIncome(); point >= 0) {
        const float boost = RewardedIncomeMultiplier();
        // Whole division, so 7 pens over 2 points give 3. The count can't be zero here, since a
        // point was just found among them.
        const int pensPerPoint = m_Slots.OrdinaryCount() / IncomeCount();
        RaiseIncome(point, boost * static_cast<float>(GetTotalPenLevelIncome()),
                    boost * static_cast<float>(pensPerPoint));
    }
}

int RotationManager::CheckForIncome() const {
    // One step's turn to either side, so a point usually ticks twice as it is passed.
    const float window = Rig.CenterRotationSpeed * Time::PhysicsStep * RotateMultiplier();
    const std::vector<float>& angles = Rig.ActiveStep().IncomePoints;
    // With a window of 1 and a point at 90, the angles 89.4 and 90.4 tick but 91.4 does not. If
    // two points lie within the window, the lower index wins.
    for (int point = 0; point < IncomeCount(); ++point) {
        if (std::abs(angles[static_cast<std::size_t>(point)] - Rig.TotalRotationAmount()) <= window) {
            return point;
        }
    }
    return -1;
}

int RotationManager::IncomeCount() const {
    return Rig.IncomePointCount();
}

float RotationManager::GetSellLimit() const {
    return BaseRate() * RewardedIncomeMultiplier() * RotateMultiplier() * SellLimitShare();
}

// Upgrades

int RotationManager::PenAllowance(int step) const {
    const std::vector<int>& allowances = Rig.PenCountPerScale;
    // The end is one past `step`, so that step's own allowance counts too: allowances of 4, 3 and
    // 3 give 7 for step 1.
    return std::reduce(allowances.begin(), allowances.begin() + step + 1);
}

bool RotationManager::CalculatePenMaxed() const {
    // The count can exceed the allowance, as rewarded pens are added without checking it, so
    // equality would not do.
    return m_Slots.OrdinaryCount() >= PenAllowance(Rig.Step());
}

bool RotationManager::IsScaleMaxed() const {
    return Rig.Step() + 1 >= Count(Rig.Steps);
}

bool RotationManager::IsIncomeMaxed() const {
    return IncomeCount() >= Count(Rig.ActiveStep().IncomePoints);
}

void RotationManager::ApplyPurchase(ButtonType type) {
    switch (type) {
    case ButtonType::SellArt: SellArt(); break;
    case ButtonType::AddPencil: AddPencil(0); break;
    case ButtonType::AddScale: ScaleUp(); break;
    case ButtonType::AddIncome: AddIncome(); break;
    default: break;
    }
}

void RotationManager::SellArt() {
    // Scaling up leaves the smaller step's canvas on show beside the new one; the sale is what
    // hides it.
    Rig.ShowOnlyActiveCanvas();
    ClearSoldDrawing();
}

void RotationManager::AddPencil(int level) {
    AddPen(m_Slots.GetPenPositionDegreeIndex(), false, level);
    // Counted after the pen is in its slot, so the new pen is included. Its level is not stored
    // here: on the next start a missing level reads as 0, and AddOneMoreMergedPen stores a higher
    // one itself.
    Registry::PenCount.Set(m_Slots.OrdinaryCount());
    Registry::Save();
    RefreshMergeButton();
}

PenScript& RotationManager::AddPen(int index, bool isSpecialOffer, int penLevel) {
    PenScript& pen = Rig.AddPen(index);
    m_Slots.Add(pen, index);
    pen.SetPenLevel(penLevel);
    if (isSpecialOffer) {
        pen.SpecialOffer();
        // Replaces the level set above. This mark keeps the special pen out of OrdinaryCount, and
        // with it out of the allowance and the saved pen count.
        pen.SetPenLevel(PenLevels::Special);
    } else {
        Recolor(pen);
    }
    return pen;
}

void RotationManager::ScaleUp() {
    if (IsScaleMaxed()) {
        return;
    }
    FinishMerge();
    // Must come before ScaleOuterCircle, which advances the rig's step; read afterwards, the saved
    // step would be one too high.
    Registry::ScaleCount.Set(Rig.Step() + 1);
    Registry::Save();
    ScaleOuterCircle(false);
    // This and ReplacePens read the active step's measures, so they have to follow the change of
    // step.
    Rig.ReplaceIncomeObj();
    ReplacePens();
}

void RotationManager::ScaleOuterCircle(bool isInitial) {
    const int step = Rig.Step() + 1;
    Rig.ShowStep(step);
    // The smaller canvas stays, with its drawing, until the next sale.
    Rig.ActiveStep().PaintableTexture->Object().Show();

    VirtualCamera& camera = MapCamera();
    const float growth = Rig.GrowthAt(step);
    // The next target is worked out from the current offset, so the running glide has to end
    // first. From 10 towards 15, a growth of 2 should lead to 30; taken halfway at 12 it would
    // lead to 24.
    m_CameraTween.Complete();
    if (isInitial) {
        camera.FollowOffset *= growth;
    } else {
        m_CameraTween = Animate::Field(camera, camera.FollowOffset, camera.FollowOffset * growth, CameraSeconds);
    }
    camera.TrackedObjectOffset *= growth;
    ArtManager::Instance()->ScaleCamera();

    for (const Handle<PenScript>& pen : Pens()) {
        if (step >= PenScript::SecondParticleStep) {
            pen->ChangeParticle();
        }
        if (step == 1) {
            pen->PaintSphere().Radius = FirstStepBrushRadius;
        }
    }
}

void RotationManager::ReplacePens() {
    // The slots follow the pens, or a later pen would be put where another already stands.
    m_Slots.Renumber();
    // Walks the list in the same order as Renumber, so the place each pen is given agrees with its
    // recorded slot.
    for (int slot = 0; const Handle<PenScript>& pen : Pens()) {
        Rig.PlacePen(*pen, slot++);
    }
}

void RotationManager::AddIncome() {
    if (IsIncomeMaxed()) {
        return;
    }
    // The old count is the new point's index: with two points standing, the new one gets index 2
    // and 3 is saved. The check above keeps that index within the ring's angles.
    const int index = IncomeCount();
    Registry::Map0IncomeCount.Set(index + 1);
    Registry::Save();
    Rig.IncreaseIncome(index);
}

// An id that matches no draw type leaves the speed as it was.
void RotationManager::ApplyDrawType(int id) {
    for (const CircleDrawType& drawType : Rig.DrawTypes) {
        if (drawType.Id == id) {
            ChangeDrawType(drawType.CircleRotationSpeed);
        }
    }
}

void RotationManager::ChangeDrawType(int circleRotationSpeed) {
    Rig.CircleRotationSpeed = static_cast<float>(circleRotationSpeed);
}

// Merging and the special pen

bool RotationManager::IsMergeable() {
    // Asking has a side effect: the search sorts the pen list. The recorded slots are keyed by pen
    // and stay right.
    return m_Slots.FindMerge().has_value();
}

void RotationManager::MergePens() {
    const std::optional<MergeGroup> group = m_Slots.FindMerge();
    if (!group) {
        return;
    }
    FinishMerge();
    EventManager::Hub().MergeButtonShowEvent.Raise(false);

    const auto& [survivor, second, third] = *group;
    // The two pens leave the slots at once, though FlyMerge still gets them, so the counts and
    // levels stored below are those after the merge: 7 pens are saved as 5. The other pens keep
    // their slots, and the gaps go to later pens.
    m_Slots.Remove(*second);
    m_Slots.Remove(*third);
    Promote(*survivor);
    Recolor(*survivor);
    Registry::PenCount.Set(m_Slots.OrdinaryCount());
    FlyMerge(*group, MergeMeetingPoint);

    // Follows Promote, so that the survivor is stored with its new level.
    StorePenLevels();
    RefreshMaxedButtons();
    EventManager::Hub().UpdateCoinEvent.Raise();
}

void RotationManager::AddOneMoreMergedPen() {
    AddPencil(LastMergedPenLevel());
    RefreshMergeButton();
    StorePenLevels();
}

void RotationManager::StorePenLevels() const {
    Registry::SetPenLevels(Map(), PenLevels::ToText(Pens()));
}

Handle<PenScript> RotationManager::AddSpecialPen() {
    return AddPen(m_Slots.GetPenPositionDegreeIndex(), true, 0);
}

void RotationManager::RemoveSpecialPen() {
    const Handle<PenScript> pen = TakeSpecialPen();
    if (!pen) {
        return;
    }
    // Taken out of the slots before the pen itself is removed, because OrdinaryCount and the
    // refresh below go through every listed pen.
    m_Slots.Remove(*pen);
    pen->Remove();
    RefreshMaxedButtons();
    EventManager::Hub().RewardedEffectFinished.Raise(PopUpType::Gradient);
}

// The tutorial

void RotationManager::OnInputFrame(bool held, float seconds) {
    PenMachine::OnInputFrame(held, seconds);
    if (held && !m_TutorialFinished) {
        CountTutorialHold(seconds);
    }
}

void RotationManager::CountTutorialHold(float seconds) {
    TutorialManager& tutorial = *TutorialManager::Instance();
    if (tutorial.TutorialStage() != TutorialStage::Hold) {
        return;
    }
    // The timer is not reset on release, so separate holds add up: 1.5 seconds and then 0.5 meet
    // the 2 seconds asked for.
    m_TutorialHoldTimer -= seconds;
    if (m_TutorialHoldTimer <= 0) {
        tutorial.ProgressTutorial();
        // Ends the counting, so that further holding does not advance the tutorial again.
        m_TutorialFinished = true;
    }
}

void RotationManager::OnCoinUpdateDrawTypeTutorial() {
    // Checked on coin updates, so reaching the stage with enough coins already in hand opens the
    // panel at the next update.
    if (Registry::IsTutorialAt(TutorialStage::DrawType) && Registry::CoinCount() >= DrawTypeTutorialCoins) {
        TutorialManager::Instance()->OpenTutorialPanel();
    }
}

} // namespace Orvanel
