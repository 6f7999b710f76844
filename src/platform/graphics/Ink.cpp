#include "platform/graphics/Ink.h"

#include <bit>
#include <cstring>
#include <utility>

namespace Orvanel {
namespace {

// A canvas is shown at about two texels a pixel, so these make a line at least a pixel wide with a pixel of soft edge.
constexpr float ThinnestRadius = 1.2f;
constexpr float EdgeWidth = 2.0f;
/// A mistuned line weight must not make every segment cost a whole canvas.
constexpr float ThickestRadius = 48.0f;
constexpr float Opaque = Bitmap::Full;
constexpr float Tiny = 1e-6f;

// Texels are inked four at a time and without branches, which is several times as fast as one by one.
constexpr int Lanes = 4;
using Floats = float __attribute__((vector_size(Lanes * sizeof(float))));
using Ints = std::int32_t __attribute__((vector_size(Lanes * sizeof(std::int32_t))));
using Texels = std::uint32_t __attribute__((vector_size(Lanes * sizeof(Bitmap::Pixel))));
constexpr Floats LaneCentres{0.5f, 1.5f, 2.5f, 3.5f};

enum Channel { Red = 0, Green = 8, Blue = 16, Alpha = 24 }; // The bit at which each begins.
static_assert(std::endian::native == std::endian::little);

Floats Unpack(Texels texels, Channel channel) {
    return __builtin_convertvector(std::bit_cast<Ints>((texels >> +channel) & Bitmap::Full), Floats);
}

Texels Pack(Floats values, Channel channel) {
    return std::bit_cast<Texels>(__builtin_convertvector(values + 0.5f, Ints)) << +channel;
}

template <class T>
T Larger(T a, T b) {
    return a > b ? a : b;
}

/// Within 0 to 1; what is not a number becomes 0.
template <class T>
T Saturated(T value) {
    const T one = T{} + 1.0f;
    const T positive = Larger(value, T{});
    return positive < one ? positive : one;
}

/// The area that a segment covers: a line with a radius and a soft edge.
class Capsule final {
public:
    explicit Capsule(const StrokeSegment& segment)
        : m_From(segment.From), m_Along(segment.To - segment.From),
          m_Projector(m_Along / std::max(glm::dot(m_Along, m_Along), Tiny)),
          m_Reach(std::clamp(segment.Radius, ThinnestRadius, ThickestRadius) + EdgeWidth / 2.0f),
          m_Falloff(1.0f / (EdgeWidth * (2.0f * m_Reach - EdgeWidth))), m_Peak(Opaque * Saturated(segment.Color.A)) {}

    /// The rows, from the first to just past the last, whose texel centres it may reach.
    std::pair<int, int> Rows(int height) const { return Span(m_From.y, m_From.y + m_Along.y, height); }

    std::pair<int, int> Columns(float y, int width) const {
        const bool isLevel = std::abs(m_Along.y) < 1.0f;
        const float first = isLevel ? 0.0f : Saturated((y - m_Reach - m_From.y) / m_Along.y);
        const float last = isLevel ? 1.0f : Saturated((y + m_Reach - m_From.y) / m_Along.y);
        return Span(m_From.x + first * m_Along.x, m_From.x + last * m_Along.x, width);
    }

    /// From 0 to Opaque.
    Floats Coverage(Floats x, float y) const {
        const Floats right = x - m_From.x;
        const float down = y - m_From.y;
        const Floats nearest = Saturated(right * m_Projector.x + down * m_Projector.y);
        return CoverageAt(right - nearest * m_Along.x, down - nearest * m_Along.y);
    }

    Floats CoverageOfStart(Floats x, float y) const { return CoverageAt(x - m_From.x, Floats{} + (y - m_From.y)); }

private:
    Floats CoverageAt(Floats right, Floats down) const {
        const Floats inside = Saturated((m_Reach * m_Reach - right * right - down * down) * m_Falloff);
        return m_Peak * inside * inside;
    }

    std::pair<int, int> Span(float a, float b, int limit) const {
        const auto toIndex = [limit](float place) {
            return static_cast<int>(std::min(Larger(place + 0.5f, 0.0f), static_cast<float>(limit)));
        };
        return {toIndex(std::min(a, b) - m_Reach), toIndex(std::max(a, b) + m_Reach)};
    }

    Vec2 m_From;
    Vec2 m_Along;
    Vec2 m_Projector;
    float m_Reach;
    float m_Falloff;
    float m_Peak;
};

/// The new colour takes `coverage` of each texel out of the paint that is there, of which it already has `held`.
Texels Blend(Texels texels, Vec3 color, Floats coverage, Floats held) {
    const Floats before = Unpack(texels, Alpha);
    const Floats after = Larger(before, coverage);
    const Floats share = coverage >= before ? Floats{} + 1.0f : Saturated((coverage - held) / (before - held + Tiny));
    const auto mix = [&](Channel channel, float value) {
        const Floats old = Unpack(texels, channel);
        return Pack(old + (value * after - old) * share, channel);
    };
    return mix(Red, color.r) | mix(Green, color.g) | mix(Blue, color.b) | Pack(after, Alpha);
}

} // namespace

TexelRect Ink(Bitmap& texels, const StrokeSegment& segment) {
    if (!IsFinite(Vec3(segment.To - segment.From, segment.Radius))) {
        return {};
    }
    const Capsule capsule(segment);
    const Vec3 color{Saturated(segment.Color.R), Saturated(segment.Color.G), Saturated(segment.Color.B)};
    const int width = texels.Width();
    const auto [top, bottom] = capsule.Rows(texels.Height());
    TexelRect area{width, top, 0, bottom};
    for (int y = top; y < bottom; ++y) {
        const float centreY = static_cast<float>(y) + 0.5f;
        const auto [left, right] = capsule.Columns(centreY, width);
        area.Left = std::min(area.Left, left);
        area.Right = std::max(area.Right, right);
        Bitmap::Pixel* row = &texels.At(0, y);
        for (int x = left / Lanes * Lanes; x < right; x += Lanes) {
            const Floats centreX = static_cast<float>(x) + LaneCentres;
            const Floats coverage = capsule.Coverage(centreX, centreY);
            const Floats held = segment.Continues ? capsule.CoverageOfStart(centreX, centreY) : Floats{};
            Texels block;
            std::memcpy(&block, row + x, sizeof block);
            block = Blend(block, color, coverage, held);
            std::memcpy(static_cast<void*>(row + x), &block, sizeof block);
        }
    }
    return area;
}

} // namespace Orvanel
