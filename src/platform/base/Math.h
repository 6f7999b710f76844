#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

#include <numbers>

// Space: x right, y up, z away from the viewer. A positive turn about y carries +z towards +x. Angles are degrees.
namespace Orvanel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float FullTurn = 360.0f;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
} // namespace Axis

inline const Quat NoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180.0f);
}

constexpr float Degrees(float radians) {
    return radians * (180.0f / Pi);
}

/// Not clamped: t outside 0..1 overshoots.
template <typename T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from * (1.0f - t) + to * t;
}

/// Applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that carries +z to `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// Along the shorter way.
Quat Slerp(Quat from, Quat to, float t);

/// Zero for a vector too short to have a direction.
Vec3 DirectionOf(Vec3 vector);
/// The flat unit vector at an angle from +x towards +y.
Vec2 UnitVector(float degrees);
/// The point at an angle (from +x towards +z) and a distance in the horizontal plane.
Vec3 PointOnCircle(float degrees, float radius);
bool IsFinite(Vec3 vector);

/// An axis-aligned rectangle, y up.
struct Box2 {
    Vec2 Min{0};
    Vec2 Max{0};

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool IsEmpty() const { return !(Min.x < Max.x && Min.y < Max.y); }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    Box2 Intersection(const Box2& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
};

} // namespace Orvanel
