#pragma once

#include "platform/base/Math.h"

#include <array>
#include <span>

namespace Orvanel {

/// Turns a brush's samples, in texels, into a smooth line. Each stretch follows the curve through its own ends and the
/// two samples before them, so the line reaches the brush without waiting for the next sample.
class StrokeSmoother final {
public:
    /// A stretch of the line as points to join with straight pieces; empty when there is nothing to draw yet.
    struct Stretch {
        std::span<const Vec2> Points;
        bool Continues = false; ///< It starts where the previous stretch ended.
    };

    /// The points stay valid until the next call. A sample far beyond the brush's present speed begins a new line.
    Stretch Add(Vec2 sample);
    /// The next sample begins a new line.
    void Break();

private:
    static constexpr std::size_t MostKnots = 4;
    static constexpr std::size_t MostPieces = 16;

    void Remember(Vec2 knot);
    std::span<const Vec2> Interpolate();

    std::array<Vec2, MostKnots> m_Knots{}; ///< The newest first.
    std::array<float, MostKnots> m_Ages{}; ///< How many samples ago each knot was taken.
    std::size_t m_KnotCount = 0;
    std::array<Vec2, MostPieces + 1> m_Points{};
    Vec2 m_LastSample{};
    float m_LastStep = 0.0f;
};

} // namespace Orvanel
