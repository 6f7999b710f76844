#pragma once

#include "platform/scene/Component.h"

namespace Orvanel {

/// A link of a kinematic chain in the horizontal plane: a point, a length, and an angle in radians from its parent's.
class Arm final : public Component {
public:
    // Set by the scene.
    float X = 0;
    float Z = 0;
    float Length = 0;
    float Angle = 0;
    /// None for the chain's root.
    Handle<Arm> Parent;

    void Create(float x, float z, float length, float angle, Arm* parent);
    float GetEndX() const;
    float GetEndZ() const;
    /// Puts the object at the link's point.
    void Render();

private:
    float TotalAngle() const { return Parent ? Angle + Parent->TotalAngle() : Angle; }
};

} // namespace Orvanel
