#include "platform/graphics/StrokeSmoother.h"

#include "platform/base/Numbers.h"

#include <utility>

namespace Orvanel {
namespace {

/// A slow brush gathers this much way before it draws, which saves most of the work and stays hidden under the pen.
constexpr float ShortestStretch = 3.0f;
/// A step is a jump when it is longer than the last one times the first of these, plus the second.
constexpr float JumpSpeedRatio = 4.0f;
constexpr float JumpMargin = 48.0f;
/// How far a straight piece may stray from the curve.
constexpr float Tolerance = 0.08f;

} // namespace

StrokeSmoother::Stretch StrokeSmoother::Add(Vec2 sample) {
    if (m_KnotCount > 0) {
        const float step = glm::distance(m_LastSample, sample);
        if (step > JumpSpeedRatio * std::exchange(m_LastStep, step) + JumpMargin) {
            m_KnotCount = 0;
        }
    }
    m_LastSample = sample;
    for (float& age : m_Ages) {
        age += 1.0f;
    }
    if (m_KnotCount > 0 && glm::distance(m_Knots[0], sample) < ShortestStretch) {
        return {};
    }

    const bool continues = m_KnotCount > 1;
    Remember(sample);
    return m_KnotCount > 1 ? Stretch{Interpolate(), continues} : Stretch{};
}

void StrokeSmoother::Break() {
    m_KnotCount = 0;
    m_LastStep = 0.0f;
}

void StrokeSmoother::Remember(Vec2 knot) {
    std::shift_right(m_Knots.begin(), m_Knots.end(), 1);
    std::shift_right(m_Ages.begin(), m_Ages.end(), 1);
    m_Knots[0] = knot;
    m_Ages[0] = 0.0f;
    // A stretch that took several samples is short and needs no curve; after a pause the older knots would mislead.
    m_KnotCount = std::min(m_KnotCount + 1, m_Ages[1] > 1.0f ? 2 : MostKnots);
}

// Newton's polynomial through the knots, over time.
std::span<const Vec2> StrokeSmoother::Interpolate() {
    std::array<Vec2, MostKnots> terms = m_Knots;
    for (std::size_t order = 1; order < m_KnotCount; ++order) {
        for (std::size_t i = m_KnotCount - 1; i >= order; --i) {
            terms[i] = (terms[i] - terms[i - 1]) / (m_Ages[i] - m_Ages[i - order]);
        }
    }
    const auto pointAt = [&](float age) {
        Vec2 point = terms[m_KnotCount - 1];
        for (std::size_t i = m_KnotCount - 1; i-- > 0;) {
            point = terms[i] + (age - m_Ages[i]) * point;
        }
        return point;
    };

    const float bulge = glm::distance(pointAt(m_Ages[1] / 2.0f), (m_Knots[0] + m_Knots[1]) / 2.0f);
    const std::size_t pieces =
        std::min(static_cast<std::size_t>(Truncate(std::sqrt(bulge / Tolerance))) + 1, MostPieces);
    for (std::size_t i = 0; i <= pieces; ++i) {
        m_Points[i] = pointAt(m_Ages[1] * static_cast<float>(pieces - i) / static_cast<float>(pieces));
    }
    return {m_Points.data(), pieces + 1};
}

} // namespace Orvanel
