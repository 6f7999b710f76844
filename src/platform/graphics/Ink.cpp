#include "platform/graphics/Ink.h"

#include "platform/base/Numbers.h"

#include <utility>

namespace Orvanel {
namespace {

// A canvas is shown at about two texels a pixel, so these make a line at least a pixel wide with a pixel of soft edge.
constexpr float ThinnestRadius = 1.1f;
constexpr float EdgeWidth = 1.8f;
constexpr float Opaque = Bitmap::Full;

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(value + 0.5f);
}

float Saturated(float value) {
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

/// The area that a segment covers: a line with a radius and a soft edge.
class Capsule final {
public:
    explicit Capsule(const StrokeSegment& segment)
        : m_From(segment.From), m_Along(segment.To - segment.From),
          m_InverseLengthSquared(1.0f / std::max(glm::dot(m_Along, m_Along), 1e-6f)),
          m_Reach(std::max(ThinnestRadius, segment.Radius) + EdgeWidth / 2.0f), m_Opacity(Saturated(segment.Color.A)) {}

    /// The rows, from first to just past the last, whose texel centres it may reach.
    std::pair<int, int> Rows(int height) const { return Span(m_From.y, m_From.y + m_Along.y, height); }

    std::pair<int, int> Columns(float y, int width) const {
        const bool isLevel = std::abs(m_Along.y) < 1.0f;
        const float first = isLevel ? 0.0f : Saturated((y - m_Reach - m_From.y) / m_Along.y);
        const float last = isLevel ? 1.0f : Saturated((y + m_Reach - m_From.y) / m_Along.y);
        return Span(m_From.x + first * m_Along.x, m_From.x + last * m_Along.x, width);
    }

    float Coverage(Vec2 point) const {
        const Vec2 offset = point - m_From;
        return CoverageAt(offset - m_Along * Saturated(glm::dot(offset, m_Along) * m_InverseLengthSquared));
    }

    float CoverageOfStart(Vec2 point) const { return CoverageAt(point - m_From); }

private:
    float CoverageAt(Vec2 offset) const { return m_Opacity * Saturated((m_Reach - glm::length(offset)) / EdgeWidth); }

    std::pair<int, int> Span(float a, float b, int limit) const {
        return {std::clamp(Truncate(std::min(a, b) - m_Reach + 0.5f), 0, limit),
                std::clamp(Truncate(std::max(a, b) + m_Reach + 0.5f), 0, limit)};
    }

    Vec2 m_From;
    Vec2 m_Along;
    float m_InverseLengthSquared;
    float m_Reach;
    float m_Opacity;
};

/// The new colour takes `coverage` of the texel out of the paint that is there, of which it already has `held`.
void Blend(Bitmap::Pixel& texel, Vec3 color, float coverage, float held) {
    const float painted = static_cast<float>(texel.A) / Opaque;
    if (coverage >= painted) {
        const Vec3 fresh = color * coverage;
        texel = {ToByte(fresh.r), ToByte(fresh.g), ToByte(fresh.b), ToByte(coverage * Opaque)};
    } else if (coverage > held) {
        const Vec3 mixed = Lerp(Vec3(texel.R, texel.G, texel.B), color * painted, (coverage - held) / (painted - held));
        texel = {ToByte(mixed.r), ToByte(mixed.g), ToByte(mixed.b), texel.A};
    }
}

} // namespace

TexelRect Ink(Bitmap& texels, const StrokeSegment& segment) {
    if (!IsFinite(Vec3(segment.To - segment.From, segment.Radius)))
        return {};
    const Capsule capsule(segment);
    const Vec3 color =
        Opaque * Vec3(Saturated(segment.Color.R), Saturated(segment.Color.G), Saturated(segment.Color.B));
    const auto [top, bottom] = capsule.Rows(texels.Height());
    TexelRect area{texels.Width(), top, 0, bottom};
    for (int y = top; y < bottom; ++y) {
        const float centreY = static_cast<float>(y) + 0.5f;
        const auto [left, right] = capsule.Columns(centreY, texels.Width());
        area.Left = std::min(area.Left, left);
        area.Right = std::max(area.Right, right);
        for (int x = left; x < right; ++x) {
            const Vec2 centre{static_cast<float>(x) + 0.5f, centreY};
            if (const float coverage = capsule.Coverage(centre); coverage > 0.0f) {
                const bool sharesJoint = segment.Continues && coverage < 1.0f;
                Blend(texels.At(x, y), color, coverage, sharesJoint ? capsule.CoverageOfStart(centre) : 0.0f);
            }
        }
    }
    return area;
}

} // namespace Orvanel
