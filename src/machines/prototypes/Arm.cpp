/*
 * Finds a link's end from its stored point by turning its length through the angles summed up to
 * the chain's root. X and Z are taken as given and do not follow the parent's end.
 */
#include "machines/prototypes/Arm.h"

#include "platform/scene/SceneObject.h"

#include <cmath>

namespace Orvanel {

void Arm::Create(float x, float z, float length, float angle, Arm* parent) {
    X = x;
    Z = z;
    Length = length;
    Angle = angle;
    Parent = parent;
}

float Arm::GetEndX() const {
    return X + std::cos(TotalAngle()) * Length;
}

float Arm::GetEndZ() const {
    return Z + std::sin(TotalAngle()) * Length;
}

void Arm::Render() {
    Object().SetLocalPosition({X, 0, Z});
}

} // namespace Orvanel
