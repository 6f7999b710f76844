#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/graphics/particles/SizeCurve.h"

#include <vector>

namespace Orvanel {

/// One outline of a pattern, in the pattern's plane: x to the right, y away from the viewer.
struct Outline {
    Vec2 Center{0.0f};
    float Radius = 0.0f;
    float Angle = 0.0f; ///< Degrees.
    float LineWidth = 0.0f;
    Orvanel::Color Color;
};

/// How one particle system lays out its outlines during a cycle. A pair is the value at the cycle's start and at its
/// end; lengths are shares of the pattern's radius.
struct Figure {
    int Count = 1;
    Vec2 Size{1.0f};     ///< The outline's radius where the system's start-size curve reads 0, and where it reads 1.
    Vec2 Orbit{0.0f};    ///< From the pattern's middle to the outline's.
    Vec2 Turn{0.0f};     ///< Degrees about the pattern's middle.
    float Twist = 0.0f;  ///< Degrees about the outline's own middle.
    int Arms = 1;        ///< The outlines are dealt in turn to this many evenly spaced arms.
    float Waves = 0.5f;  ///< How often tint and ripple swing there and back; 0.5 goes only there.
    Vec2 Tint{0.0f};     ///< The two ends of the swing, as places on the colour wheel.
    float Ripple = 0.0f; ///< The share of its radius that an outline loses at the far end of the swing.
    float Weight = 1.0f; ///< Multiplies the line's width.
    float Spin = 0.0f;   ///< Degrees that the whole figure turns in a second of simulation.
};

/// A shape, and the figures that particle systems draw with its outline. Laid over one another they make one pattern.
struct OutlinePattern {
    int Corners = 0;    ///< None for a circle.
    float Bulge = 0.0f; ///< How far the sides bend outwards, as a share of the radius; inwards when negative.
    /// These two hold for a start-size multiplier of 1. Lines grow more slowly than the pattern does.
    float Radius = 1.0f;
    float LineWidth = 0.01f;
    std::vector<Color> ColorWheel; ///< Evenly spaced from 0 up to 1, where it starts again.
    std::vector<Figure> Figures;

    /// Wraps round after the last figure.
    const Figure& FigureAt(int index) const;
    /// Outline number `index` of a figure's cycle. `tintShift` moves its colour along the wheel.
    Outline Place(const Figure& figure, int index, const SizeCurve& size, float tintShift = 0.0f) const;
    /// Replaces `points` with a closed polygon that strays from the outline by at most about `tolerance`.
    void Trace(const Outline& outline, float tolerance, std::vector<Vec2>& points) const;
};

} // namespace Orvanel
