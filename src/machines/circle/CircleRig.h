#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/scene/Template.h"

#include <vector>

namespace Orvanel {

class PaintCanvas;
class PenScript;
class VirtualCamera;

/// The small circle of a scale step, which carries the pens.
class Trochel final {
public:
    Trochel(SceneObject& object, float radius);

    SceneObject& GetTrochel() const;
    float GetRadius() const { return m_TrochelRadius; }

private:
    Handle<SceneObject> m_Trochel;
    float m_TrochelRadius;
};

/// The angles of a step's income points, in degrees. One that a physics step hits exactly would tick a third time.
using IncomePointsHolder = std::vector<float>;

/// The parts and measures of one scale step of a circle machine.
struct CircleStep {
    /// The fixed ring, which carries the income points, and its radius.
    Handle<SceneObject> OuterCircle;
    float ScaleMultiplier = 0;
    Orvanel::Trochel Trochel;
    Handle<PaintCanvas> PaintableTexture;
    IncomePointsHolder IncomePoints;
    /// The size of the pens' models.
    float PenScale = 1;
};

/// A draw type of the circle machine: the small circle's speed, in degrees a second, decides the curve.
struct CircleDrawType {
    int Id = 0;
    int CircleRotationSpeed = 0;
};

/// The geometry of a circle machine, without any rules of play: which step's parts show, where pens and income points
/// stand, and how it all turns. The player's machine and the spectator's replica each drive one.
class CircleRig final {
public:
    // Set by the scene.
    /// The turning centre, parent of every small circle.
    Handle<SceneObject> CenterTransform;
    std::vector<CircleStep> Steps;
    /// The pens that each step allows on top of the steps before it.
    std::vector<int> PenCountPerScale;
    std::vector<CircleDrawType> DrawTypes;
    Template PencilPrefab;
    Template IncomeObjectPrefab;
    /// Degrees a second.
    float CenterRotationSpeed = 0;
    float CircleRotationSpeed = 0;

    /// How far out on the small circle the pens stand, as a share of its radius.
    static constexpr float PenReach = 0.6f;

    /// The angles of `count` pen slots, ordered so that the first pens spread around the circle before the gaps fill.
    static std::vector<int> PenAngles(int count);
    /// Makes a slot for every pen of PenCountPerScale. Call it before the first pen is added.
    void SetPenAngles();

    int Step() const { return m_Step; }
    const CircleStep& ActiveStep() const;
    /// Shows a step's two circles in place of the shown ones. Canvases, pens and income points stay as they are.
    void ShowStep(int step);
    /// Shows the active step's canvas and hides every other.
    void ShowOnlyActiveCanvas() const;
    /// Sets the rig up at a step: its circles, its canvas alone, and the camera's offsets grown from step 0 to it.
    void StartAt(int step, VirtualCamera& camera);
    /// How much larger a step is than the one before it.
    float GrowthAt(int step) const;

    /// Makes a pen in a slot; a slot without an angle is the small circle's centre.
    PenScript& AddPen(int slot) const;
    /// Moves a pen into a slot of the active small circle.
    void PlacePen(PenScript& pen, int slot) const;

    int IncomePointCount() const { return static_cast<int>(m_IncomeObjects.size()); }
    /// Makes income point `index` on the active ring, which must have an angle for it.
    void IncreaseIncome(int index);
    /// Moves the income points to the active ring.
    void ReplaceIncomeObj() const;

    /// Turns both circles as far as they go in that time at their own speeds.
    void Turn(float seconds);
    /// The small circle's angle on the ring, from 0 up to 360.
    float TotalRotationAmount() const { return m_TotalRotationAmount; }

private:
    /// One scale step of StartAt: the camera's offsets grow at once.
    void ScaleInitialOuterCircle(int step, VirtualCamera& camera) const;
    void SeatPen(SceneObject& pen, int slot) const;
    void SeatIncomePoint(SceneObject& point, int index) const;

    int m_Step = 0;
    std::vector<int> m_PencilPositionAngle;
    std::vector<Handle<SceneObject>> m_IncomeObjects;
    float m_TotalRotationAmount = 0;
};

} // namespace Orvanel
