/*
 * Turns an angle into a point in space for each of the rotator's curves. PointOnCurve works out
 * the sine, cosine and tangent once and then picks a formula. Only PlainCircle goes through
 * InPlane, so `plane` has no effect on the other curves.
 */
#include "machines/prototypes/RotatorCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Orvanel {
namespace {

constexpr float EightWidth = 5;

float Cubed(float value) {
    // A whole exponent keeps the sign of a negative value, so Diamond's z changes sign with the
    // cosine while Arrow's fourth power doesn't.
    return std::pow(value, 3.0f);
}

/// Runs to and fro between 0 and `length` as the value grows.
float PingPong(float value, float length) {
    // For a length of 5 the period is 10: 7 stays 7 and gives 3, and -3 wraps to 7 and gives 3
    // too.
    const float period = 2 * length;
    const float wrapped = std::clamp(value - std::floor(value / period) * period, 0.0f, period);
    return length - std::abs(wrapped - length);
}

Vec3 InPlane(RotaionPlain plane, float first, float second) {
    switch (plane) {
    case RotaionPlain::YZ: return {0, first, second};
    case RotaionPlain::XZ: return {first, 0, second};
    case RotaionPlain::XY: return {first, second, 0};
    }
    // Reached only by a value cast from outside the enumeration.
    throw std::out_of_range("There is no such plane.");
}

} // namespace

Vec3 PointOnCurve(RotationType curve, RotaionPlain plane, float angle, float radius) {
    const float r = radius;
    const float sin = std::sin(angle);
    const float cos = std::cos(angle);
    const float tan = std::tan(angle);
    switch (curve) {
    case RotationType::PlainCircle: return InPlane(plane, r * sin, r * cos);
    case RotationType::DeformedInfinity: return {r * cos, r * sin, r * cos * sin};
    case RotationType::Diamond: return {r * cos, r * sin, r * Cubed(cos)};
    case RotationType::Arrow: return {r * cos, r * sin, r * std::pow(cos, 4.0f)};
    case RotationType::DNA: return {r * Cubed(cos * tan), 2 * r * Cubed(cos), 6 * r * Cubed(cos * sin)};
    case RotationType::ButterFly: return {0.5f * r * sin * tan, 0.25f * r * Cubed(tan), r * Cubed(cos)};
    case RotationType::EightShape: return {PingPong(r * cos, EightWidth), r * sin, r * cos * sin};
    }
    throw std::out_of_range("There is no such curve.");
}

} // namespace Orvanel
