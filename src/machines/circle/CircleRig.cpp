/*
 * Builds and turns the geometry of a circle machine. Pens are parented to the active step's small
 * circle and income points to its ring, so turning the transforms moves the pens without placing
 * them again. Slots and income points are looked up as angles: pen slots come from SetPenAngles,
 * which has to run before the first pen, income angles from the active step. After ShowStep
 * changes the step, PlacePen and ReplaceIncomeObj have to move the existing pens and points over.
 */
#include "machines/circle/CircleRig.h"

#include "core/Maps.h"
#include "core/config/Config.h"
#include "machines/IncomePoint.h"
#include "machines/PenScript.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/PaintCanvas.h"
#include "platform/graphics/PaintSphere.h"
#include "platform/graphics/VirtualCamera.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Orvanel {
namespace {

constexpr float DefaultLineWeight = 0.01f;
constexpr float FirstIncomePointScale = 0.14f;
constexpr float IncomePointScalePerRadius = 0.25f;

} // namespace

Trochel::Trochel(SceneObject& object, float radius) : m_Trochel(object), m_TrochelRadius(radius) {}

SceneObject& Trochel::GetTrochel() const {
    return *m_Trochel;
}

// Each pass adds two opposite pairs of places. For 12 pens the gap is 30 and the first four angles
// are 0, 180, 90 and 270, then 30, 210, 120 and 300.
std::vector<int> CircleRig::PenAngles(int count) {
    const int gap = count > 0 ? static_cast<int>(FullTurn) / count : 0;
    const int half = count / 2;
    const int quarter = count / 4;
    std::vector<int> angles;
    for (int i = 0; i < quarter; ++i) {
        for (const int place : {i, i + half, i + quarter, i + quarter + half}) {
            angles.push_back(place * gap);
        }
    }
    // Places that the quarters missed come last: 6 pens give 0, 180, 60 and 240 above, then 120
    // and 300 here.
    for (int place = 0; place < count; ++place) {
        if (std::ranges::find(angles, place * gap) == angles.end()) {
            angles.push_back(place * gap);
        }
    }
    return angles;
}

void CircleRig::SetPenAngles() {
    m_PencilPositionAngle = PenAngles(std::reduce(PenCountPerScale.begin(), PenCountPerScale.end()));
}

const CircleStep& CircleRig::ActiveStep() const {
    return Steps.at(static_cast<std::size_t>(m_Step));
}

void CircleRig::ShowStep(int step) {
    // The old parts must be hidden before m_Step changes, as ActiveStep reads it.
    ActiveStep().OuterCircle->Hide();
    ActiveStep().Trochel.GetTrochel().Hide();
    m_Step = step;
    const CircleStep& parts = ActiveStep();
    parts.OuterCircle->Show();
    SceneObject& wheel = parts.Trochel.GetTrochel();
    wheel.Show();
    // Keeps the direction from the centre but sets the distance so that the small circle touches
    // the ring from inside: radii 2 and 0.5 put it 1.5 out.
    wheel.SetLocalPosition(DirectionOf(wheel.LocalPosition()) * (parts.ScaleMultiplier - parts.Trochel.GetRadius()));
}

void CircleRig::ShowOnlyActiveCanvas() const {
    for (const CircleStep& step : Steps) {
        step.PaintableTexture->Object().SetActive(&step == &ActiveStep());
    }
}

void CircleRig::StartAt(int step, VirtualCamera& camera) {
    ShowStep(step);
    ShowOnlyActiveCanvas();
    // The growths multiply up to the whole ratio: radii 1, 1.5 and 3 give 1.5 * 2 = 3. Step 0
    // leaves the offsets alone.
    for (int passed = 1; passed <= step; ++passed) {
        ScaleInitialOuterCircle(passed, camera);
    }
}

void CircleRig::ScaleInitialOuterCircle(int step, VirtualCamera& camera) const {
    camera.FollowOffset *= GrowthAt(step);
    camera.TrackedObjectOffset *= GrowthAt(step);
}

// Needs a step of at least 1; for step 0 the second lookup throws.
float CircleRig::GrowthAt(int step) const {
    return Steps.at(step).ScaleMultiplier / Steps.at(step - 1).ScaleMultiplier;
}

PenScript& CircleRig::AddPen(int slot) const {
    PenScript& pen = PencilPrefab.Instantiate<PenScript>(&ActiveStep().Trochel.GetTrochel());
    SeatPen(pen.Object(), slot);
    // Pens made at a later step keep the prefab's brush radius.
    if (m_Step == 0) {
        pen.PaintSphere().Radius = Config::Instance().GetLineWeight(Maps::Trochel).value_or(DefaultLineWeight);
    }
    return pen;
}

void CircleRig::PlacePen(PenScript& pen, int slot) const {
    pen.Object().SetParent(&ActiveStep().Trochel.GetTrochel());
    SeatPen(pen.Object(), slot);
}

void CircleRig::SeatPen(SceneObject& pen, int slot) const {
    const CircleStep& step = ActiveStep();
    Vec3 place{0};
    if (HasIndex(m_PencilPositionAngle, slot)) {
        const int angle = m_PencilPositionAngle[static_cast<std::size_t>(slot)];
        place = PointOnCircle(static_cast<float>(angle), PenReach * step.Trochel.GetRadius());
    }
    pen.SetLocalPosition(place);
    pen.SetLocalScale(step.PenScale);
}

void CircleRig::IncreaseIncome(int index) {
    SceneObject& ring = *ActiveStep().OuterCircle;
    IncomePoint& point = IncomeObjectPrefab.Instantiate<IncomePoint>(&ring);
    point.Index = index;
    SeatIncomePoint(point.Object(), index);
    point.Object().LookAt(ring.Position());
    // The list stays in index order, which ReplaceIncomeObj relies on to number the points again.
    m_IncomeObjects.emplace_back(point.Object());
}

void CircleRig::ReplaceIncomeObj() const {
    int index = 0;
    for (const Handle<SceneObject>& point : m_IncomeObjects) {
        point->SetParent(ActiveStep().OuterCircle);
        SeatIncomePoint(*point, index++);
    }
}

void CircleRig::SeatIncomePoint(SceneObject& point, int index) const {
    const CircleStep& step = ActiveStep();
    point.SetLocalPosition(PointOnCircle(step.IncomePoints.at(static_cast<std::size_t>(index)), step.ScaleMultiplier));
    // A ring 0.4 wider than the first gives 0.14 + 0.25 * 0.4 = 0.24.
    point.SetLocalScale(FirstIncomePointScale +
                        IncomePointScalePerRadius * (step.ScaleMultiplier - Steps.front().ScaleMultiplier));
}

void CircleRig::Turn(float seconds) {
    const float centerTurn = CenterRotationSpeed * seconds;
    CenterTransform->Rotate(Axis::Up, -centerTurn);
    ActiveStep().Trochel.GetTrochel().Rotate(Axis::Up, CircleRotationSpeed * seconds);
    // The angle counts up although the centre turns by the negative amount, and wraps: 359.5 + 1
    // becomes 0.5.
    m_TotalRotationAmount = std::fmod(m_TotalRotationAmount + centerTurn, FullTurn);
}

} // namespace Orvanel
