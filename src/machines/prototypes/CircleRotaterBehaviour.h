#pragma once

#include "machines/prototypes/RotatorCurve.h"
#include "platform/base/Color.h"
#include "platform/scene/Template.h"

#include <vector>

namespace Orvanel {

/// A prototype machine: its object travels along a curve in space, a radian a second, and leaves copies of a shape
/// behind that trace the curve.
class CircleRotaterBehaviour final : public Component {
public:
    // Set by the scene.
    Handle<SceneObject> TrailObjectsParent;
    /// Whether the copies take the current colour.
    bool CanChangeColor = false;
    std::vector<Color> Colors;
    RotaionPlain CircleRotPlain = RotaionPlain::YZ;
    Orvanel::RotationType RotationType = RotationType::PlainCircle;
    /// The moving shape, and the one left behind.
    Handle<SceneObject> InitialTorus;
    Template TorusPrefab;
    float SpawnInterval = 0;
    float Angle = 0;
    float Radius = 0;
    /// The rotators that a sale puts away.
    std::vector<Handle<CircleRotaterBehaviour>> Rotators;

    void ChanegRadius(float newRadius) { Radius = newRadius; }
    /// Goes on in a colour of the palette, if `changeColor` is set and the palette has that entry.
    void ChangeColor(int index, bool changeColor);
    /// Takes a new palette and goes on in its first colour.
    void SetColors(std::vector<Color> colors);
    void SetInterval(float interval) { SpawnInterval = interval; }
    /// Hides the listed rotators and every copy.
    void SellObject();

private:
    void OnCreate() override { m_Timer = SpawnInterval; }
    void OnPhysicsStep() override;

    void LeaveCopy() const;

    float m_Timer = 0;
    Color m_CurrentColor;
};

} // namespace Orvanel
