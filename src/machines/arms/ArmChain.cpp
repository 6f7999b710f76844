/*
 * Holds pens on a chain of arms, shows the canvases and income points that suit the number of
 * arms, and moves the chain in one of two modes. Pens fill the shown arms in order; once these are
 * full, further pens wait on the next, hidden arm until a slot frees or that arm is added.
 * m_PenArmIndex marks where the next pen goes, so it is worked out again after each change to the
 * slots or the arm count. The arm count only grows.
 */
#include "machines/arms/ArmChain.h"

#include "machines/PenScript.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/PaintCanvas.h"
#include "platform/graphics/PaintSphere.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Orvanel {
namespace {

constexpr float NudgeDegrees = -3;

} // namespace

void ArmChain::InitialArm(int count) {
    while (m_ArmCount < count) {
        AddArm();
    }
    // AddArm leaves the earlier canvases visible, so they are hidden once the last arm is in
    // place.
    ShowOnlyCurrentCanvases();
}

void ArmChain::AddArm() {
    // With no arm left, at() throws here, before the count or anything on show has changed.
    Arms.at(m_ArmCount).Arm->Show();
    ++m_ArmCount;
    FitModels(m_ArmCount);
    // Pens() already spans the new arm here, so pens that were waiting on it are fitted too.
    for (const PenScript* pen : Pens()) {
        FitPen(pen->Object(), m_ArmCount);
    }
    ShowCanvasPair(m_ArmCount, true);
    // Pens may have been waiting on the new arm, and may fill it.
    UpdatePenArmIndex();
}

void ArmChain::ShowOnlyCurrentCanvases() const {
    for (int armCount = 1; armCount <= Count(Arms); ++armCount) {
        ShowCanvasPair(armCount, armCount == m_ArmCount);
    }
}

void ArmChain::ShowCanvasPair(int armCount, bool shown) const {
    // With 4 arms in all, the pair for 2 arms is entries 1 and 5, so the list needs twice as many
    // entries as there are arms.
    GroundPaintableTextures.at(armCount - 1)->Object().SetActive(shown);
    GroundPaintableTextures.at(armCount - 1 + Arms.size())->Object().SetActive(shown);
}

void ArmChain::ShowIncomePoints(int count) const {
    for (int index = 0; index < IncomeParent->ChildCount(); ++index) {
        SceneObject& holder = IncomeParent->Child(index);
        holder.SetActive(index == m_ArmCount - 1);
        // Points in hidden holders are left alone; they are set when their own arm count comes up.
        for (int point = 0; holder.IsActive() && point < holder.ChildCount(); ++point) {
            holder.Child(point).SetActive(point < count);
        }
    }
}

void ArmChain::UpdatePenArmIndex() {
    m_PenArmIndex = 0;
    // The search stops at m_ArmCount even if that arm is full too, which is why CanTakePen checks
    // for room again.
    while (m_PenArmIndex < m_ArmCount && Arms[m_PenArmIndex].IsFull()) {
        ++m_PenArmIndex;
    }
}

bool ArmChain::CanTakePen() const {
    return HasIndex(Arms, m_PenArmIndex) && !Arms[m_PenArmIndex].IsFull();
}

PenScript& ArmChain::MakePen(int level) const {
    auto& pen = PenObject.Instantiate<PenScript>(Arms.front().Arm->Parent());
    pen.Object().Hide();
    pen.SetPenLevel(level);
    return pen;
}

void ArmChain::PlacePen(PenScript& pen, const std::vector<Color>& colors, bool isSpecialOffer) {
    // The brush is set while the pen is still hidden, so a pen added while painting is off shows
    // without its brush.
    PutOnArm(pen, colors[pen.PenLevel() % colors.size()], isSpecialOffer);
    FitPen(pen.Object(), m_ArmCount);
    pen.PaintSphere().Object().SetActive(m_IsPainting);
    pen.Object().Show();
}

void ArmChain::PutOnArm(PenScript& pen, Color color, bool isSpecialOffer) {
    // The index has to be read before AddPen fills the slot and renewed afterwards, because this
    // pen may have taken the arm's last place.
    Arms.at(m_PenArmIndex).AddPen(pen, color, m_PenArmIndex == 0, isSpecialOffer);
    UpdatePenArmIndex();
}

void ArmChain::RemovePen(const PenScript& pen) {
    for (ArmSetup& arm : Arms) {
        arm.RemovePen(pen);
    }
    UpdatePenArmIndex();

    const PenList waiting = WaitingPens();
    // One removal frees at most one slot, so moving up one pen is enough. If the removed pen was
    // itself waiting, the shown arms are still full and nothing moves.
    if (!waiting.empty() && m_PenArmIndex < m_ArmCount) {
        PenScript& next = *waiting.front();
        Arms[m_ArmCount].RemovePen(next);
        // The pen keeps its line's colour. Passing false relies on no special pen waiting, which
        // KinematicsManager::AddPen ensures by not placing one when the shown arms are full.
        PutOnArm(next, next.PaintSphere().Color, false);
    }
}

void ArmChain::InitialPen(int count, const std::vector<int>& levels, const std::vector<Color>& colors) {
    // Pens past the end of the stored levels start at level 0.
    for (int index = 0; index < count && CanTakePen(); ++index) {
        PlacePen(MakePen(HasIndex(levels, index) ? levels[index] : 0), colors, false);
    }
}

PenList ArmChain::Pens() const {
    PenList pens;
    pens.reserve(m_ArmCount * ArmSetup::SlotCount);
    for (const ArmSetup& arm : std::span(Arms).first(m_ArmCount)) {
        pens.insert(pens.end(), arm.PenScripts().begin(), arm.PenScripts().end());
    }
    return pens;
}

PenList ArmChain::WaitingPens() const {
    return HasIndex(Arms, m_ArmCount) ? Arms[m_ArmCount].PenScripts() : PenList();
}

void ArmChain::SetPainting(bool painting) {
    m_IsPainting = painting;
    std::ranges::for_each(Arms, painting ? &ArmSetup::OpenPenPaintSphere : &ArmSetup::ClosePenPaintSphere);
}

void ArmChain::SetMode(RotateMode mode) {
    m_RotateMode = mode;
    // The first arm is left out because UpdateArms turns it itself. The others are straightened
    // for turning; for swinging, any straightening still under way is stopped, as it would work
    // against the angles set at each step.
    std::ranges::for_each(std::span(Arms).subspan(1),
                          mode == RotateMode::Rotate360 ? &ArmSetup::SetQuaternionIdentity : &ArmSetup::KillTween);
    ChangeGroundPaintableSet();
}

void ArmChain::ChangeGroundPaintableSet() const {
    Rotate360Set->SetActive(m_RotateMode == RotateMode::Rotate360);
    KinematicSet->SetActive(m_RotateMode == RotateMode::Kinematics);
}

Vec3 ArmChain::CameraOffset() const {
    if (m_RotateMode == RotateMode::Kinematics) {
        return KinematicCamOffset.at(m_ArmCount - 1);
    }
    // With 3 arms the default offset (0, 50, -35) becomes (0, 150, -105).
    return Rotate360CameraOffset * Vec3(1, m_ArmCount, m_ArmCount);
}

void ArmChain::UpdateArms(float turnDegrees, float swingRadians) {
    if (m_RotateMode == RotateMode::Rotate360) {
        Arms.front().Arm->RotateLocal(Axis::Up, turnDegrees);
        return;
    }
    // The phase stands still while the chain turns, so a return to swinging carries on from where
    // it left off.
    m_AngleInRad += swingRadians;
    for (int index = 0; index < Count(Arms); ++index) {
        Arms[index].SetAngle(SwingAngle(Arms[index], index, m_AngleInRad));
    }
}

void ArmChain::NudgeFirstArm() const {
    Arms.front().Arm->Rotate(Axis::Up, NudgeDegrees);
}

float ArmChain::SwingAngle(const ArmSetup& arm, int index, double phase) {
    const double x = phase * arm.AngleInRadMultiplier + arm.RadianOffset;
    // Even arms follow the sine and odd ones the cosine. At x = 0 an even arm is straight and an
    // odd one at its full amplitude. The narrowing to float comes after the sine or cosine, so a
    // large phase keeps its precision.
    return arm.AngleMultiplier * static_cast<float>(index % 2 == 0 ? std::sin(x) : std::cos(x));
}

} // namespace Orvanel
