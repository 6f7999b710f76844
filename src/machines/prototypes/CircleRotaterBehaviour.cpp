/*
 * Moves an object along a curve and drops copies of its shape on the way. Each physics step
 * advances Angle, asks PointOnCurve for the place and counts m_Timer down to the next LeaveCopy.
 * ChangeColor paints the moving shape and keeps the colour in m_CurrentColor, from which LeaveCopy
 * colours the copies.
 */
#include "machines/prototypes/CircleRotaterBehaviour.h"

#include "machines/prototypes/Recolor.h"
#include "platform/base/Numbers.h"
#include "platform/scene/Time.h"

namespace Orvanel {
namespace {

/// A quarter turn about x. The quaternion's components are taken for degrees, which adds a slight wobble.
void LayFlat(SceneObject& object) {
    const Quat rotation = object.Rotation();
    object.SetRotation(FromEuler({rotation.x + 90, rotation.y, rotation.z}));
}

// Works from the leaves upwards. A child that is already hidden is passed over with all that lies
// below it.
void HideDescendants(const SceneObject& parent) {
    for (const auto& child : parent.Children()) {
        if (child->IsShown()) {
            HideDescendants(*child);
            child->Hide();
        }
    }
}

} // namespace

void CircleRotaterBehaviour::ChangeColor(int index, bool changeColor) {
    if (!changeColor || !HasIndex(Colors, index)) {
        return;
    }
    m_CurrentColor = Colors[index];
    Recolor(*InitialTorus, m_CurrentColor);
}

void CircleRotaterBehaviour::SetColors(std::vector<Color> colors) {
    Colors = std::move(colors);
    ChangeColor(0, true);
}

void CircleRotaterBehaviour::SellObject() {
    for (const auto& rotator : Rotators) {
        rotator->Object().Hide();
    }
    Rotators.clear();
    HideDescendants(*TrailObjectsParent);
}

void CircleRotaterBehaviour::OnPhysicsStep() {
    Angle += Time::PhysicsStep;
    InitialTorus->LookAt(Vec3(0));
    if (const Vec3 position = PointOnCurve(RotationType, CircleRotPlain, Angle, Radius); IsFinite(position)) {
        Object().SetPosition(position);
    }
    // LookAt has set the rotation afresh in this step, so the quarter turn doesn't add up from
    // step to step.
    if (RotationType == RotationType::PlainCircle && CircleRotPlain == RotaionPlain::XZ) {
        LayFlat(*InitialTorus);
    }

    m_Timer -= Time::PhysicsStep;
    if (m_Timer <= 0) {
        LeaveCopy();
        // The overshoot is dropped, and a changed SpawnInterval counts only from here on.
        m_Timer = SpawnInterval;
    }
}

void CircleRotaterBehaviour::LeaveCopy() const {
    SceneObject& copy = TorusPrefab.Instantiate(InitialTorus->Position(), InitialTorus->Rotation(), TrailObjectsParent);
    if (CircleRotPlain == RotaionPlain::XZ) {
        LayFlat(copy);
    }
    if (CanChangeColor) {
        Recolor(copy, m_CurrentColor);
    }
}

} // namespace Orvanel
