#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"

#include <algorithm>
#include <cmath>

// Rainbow colours by place in the world, for whatever paints in the colour of where it is.
namespace Orvanel {

/// At full saturation and value; the hue is held between 0 and 1.
inline Color PureHue(float hue) {
    return Color::FromHsv(std::clamp(hue, 0.0f, 1.0f), 1, 1);
}

/// Runs through the hues between the origin and `reach` away from it, slowly at first.
inline Color ColorByDistance(Vec3 position, float reach) {
    return PureHue(glm::dot(position, position) / (reach * reach));
}

/// Runs through the hues and back in one turn about the vertical axis.
inline Color ColorByAngle(Vec3 position) {
    return PureHue((std::sin(std::atan2(position.z, position.x)) + 1) / 2);
}

} // namespace Orvanel
