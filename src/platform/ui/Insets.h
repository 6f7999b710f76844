#pragma once

#include "platform/base/Math.h"

namespace Orvanel {

/// A distance inwards from each edge of a rectangle.
struct Insets {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }

    Box2 Within(const Box2& box) const { return {box.Min + Vec2(Left, Bottom), box.Max - Vec2(Right, Top)}; }
    /// The box grown by these distances.
    Box2 Around(const Box2& box) const { return {box.Min - Vec2(Left, Bottom), box.Max + Vec2(Right, Top)}; }
    Vec2 Total() const { return {Left + Right, Bottom + Top}; }
    constexpr Insets operator*(float factor) const {
        return {Left * factor, Bottom * factor, Right * factor, Top * factor};
    }
    bool operator==(const Insets&) const = default;
};

} // namespace Orvanel
