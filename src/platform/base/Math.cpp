/*
 * Converts between angles, quaternions and directions. LookRotation relies on DirectionOf giving
 * an exact zero for a vector that is too short, and tests its special cases against that. Angles
 * come in and go out as degrees and are radians only around the trigonometric calls.
 */
#include "platform/base/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Orvanel {
namespace {

constexpr float ShortestDirection = 1e-5f;

// The inverse functions can give negative angles: -90 degrees becomes 270, while 0 becomes 360 and
// wraps back to 0.
float PositiveDegrees(float radians) {
    return std::fmod(Degrees(radians) + FullTurn, FullTurn);
}

} // namespace

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // m[2] is where +z ends up. Rounding can carry its y slightly past 1, where asin would give
    // NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, the turns about y and z are one; it is given to y.
    const bool isVertical = std::abs(sinX) > 0.99999f;
    const float y = isVertical ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float z = isVertical ? 0.0f : std::atan2(m[0][1], m[1][1]);
    return {PositiveDegrees(std::asin(sinX)), PositiveDegrees(y), PositiveDegrees(z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = DirectionOf(forward);
    if (z == Vec3(0)) {
        return NoRotation;
    }
    Vec3 x = DirectionOf(glm::cross(up, z));
    if (x == Vec3(0)) {
        // With up parallel to z, another axis that is not parallel stands in. For z = (0, 1, 0)
        // the cross product gives (-1, 0, 0), and the flip below makes x (1, 0, 0).
        x = DirectionOf(glm::cross(z, std::abs(z.z) < 0.5f ? -Axis::Forward : Axis::Up));
        x = x.x < 0 ? -x : x;
    }
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Vec3 DirectionOf(Vec3 vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vec3(0);
}

Vec2 UnitVector(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

Vec3 PointOnCircle(float degrees, float radius) {
    return {std::cos(Radians(degrees)) * radius, 0, std::sin(Radians(degrees)) * radius};
}

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

} // namespace Orvanel
