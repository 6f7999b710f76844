/*
 * Turns a glyph's outline into a small grey picture of distances. Around measures the outline,
 * shifts it to start near zero and allocates the texels. FreeType then fills these with coverage,
 * Tracer walks the same outline for distances, and a last loop joins the two. The order matters,
 * since the outline is moved in place and the result overwrites the coverage.
 */
#include "platform/backend/gl/ui/DistanceField.h"

#include "platform/base/Numbers.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

namespace Orvanel {
namespace {

/// FreeType counts in 64ths of a texel.
constexpr int SubTexels = 64;
/// The length, in texels, of the straight pieces that stand in for a curve.
constexpr float CurveStep = 2;
// Coverage from this value up counts as inside.
constexpr std::uint8_t Half = 128;

/// Follows an outline and keeps, for each texel near it, the squared distance of its nearest piece.
class Tracer final {
public:
    // Each texel starts at reach squared, so one that no piece comes near reads as `reach` away,
    // and no share exceeds 1.
    Tracer(int width, int height, float reach)
        : m_Width(width), m_Height(height), m_Reach(reach),
          m_Nearest(static_cast<std::size_t>(width * height), reach * reach) {}

    void Trace(FT_Outline& outline) {
        // Shift and delta stay zero, so points arrive in plain 64ths. FreeType closes each contour
        // with a line back to its start.
        const FT_Outline_Funcs steps{
            [](const FT_Vector* to, void* self) { return Of(self).MoveTo(Point(to)); },
            [](const FT_Vector* to, void* self) { return Of(self).LineTo(Point(to)); },
            [](const FT_Vector* via, const FT_Vector* to, void* self) {
                // A quadratic curve becomes a cubic whose control points lie two thirds of the way
                // from either end to `via`. The pen is still at the curve's start here.
                const auto control = [&](Vec2 end) { return Lerp(end, Point(via), 2.0f / 3); };
                return Of(self).CurveTo(control(Of(self).m_Pen), control(Point(to)), Point(to));
            },
            [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self) {
                return Of(self).CurveTo(Point(first), Point(second), Point(to));
            }};
        FT_Outline_Decompose(&outline, &steps, this);
    }

    float DistanceAt(std::size_t texel) const { return std::sqrt(m_Nearest[texel]); }

private:
    static Tracer& Of(void* self) { return *static_cast<Tracer*>(self); }
    static Vec2 Point(const FT_Vector* point) { return Vec2(point->x, point->y) / float{SubTexels}; }

    int MoveTo(Vec2 to) {
        m_Pen = to;
        return FT_Err_Ok;
    }

    int LineTo(Vec2 to) {
        const Vec2 line = to - m_Pen;
        // The lower bound keeps a piece of no length from dividing by zero; its distance is then
        // that of a point.
        const Vec2 along = line / std::max(glm::dot(line, line), 1e-6f);
        const Vec2 low = glm::max(glm::min(m_Pen, to) - m_Reach, 0.0f);
        const Vec2 high = glm::min(glm::max(m_Pen, to) + m_Reach, Vec2(m_Width - 1, m_Height - 1));
        const int left = Truncate(low.x);
        const int right = Truncate(high.x);
        for (int y = Truncate(low.y), top = Truncate(high.y); y <= top; ++y) {
            // Outline y grows upwards while rows run from the top: in a field 80 high, y 0 is row
            // 79.
            float* row = &m_Nearest[static_cast<std::size_t>(m_Height - 1 - y) * m_Width];
            for (int x = left; x <= right; ++x) {
                const Vec2 offset = Vec2(x, y) + 0.5f - m_Pen;
                // The clamp holds the nearest point between the two ends of the piece.
                const Vec2 gap = offset - line * std::clamp(glm::dot(offset, along), 0.0f, 1.0f);
                row[x] = std::min(row[x], glm::dot(gap, gap));
            }
        }
        return MoveTo(to);
    }

    int CurveTo(Vec2 first, Vec2 second, Vec2 to) {
        // Kept apart, because each LineTo moves the pen.
        const Vec2 from = m_Pen;
        // Ends 10 texels apart give 7 pieces; a loop whose ends meet still gets 2.
        const int pieces = 2 + Truncate(glm::distance(from, to) / CurveStep);
        for (int piece = 1; piece <= pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            const Vec2 middle = Lerp(first, second, t);
            LineTo(Lerp(Lerp(Lerp(from, first, t), middle, t), Lerp(middle, Lerp(second, to, t), t), t));
        }
        return FT_Err_Ok;
    }

    int m_Width;
    int m_Height;
    float m_Reach;
    std::vector<float> m_Nearest;
    Vec2 m_Pen{0};
};

/// Sizes the field to hold the outline with a margin, and moves the outline into it.
DistanceField Around(FT_Outline& outline, int margin) {
    FT_BBox box{};
    FT_Outline_Get_CBox(&outline, &box);
    // With xMin at -70 and a margin of 3, low is -2 - 3 = -5. The shift of 320 then puts xMin at
    // 250, more than 3 texels from the edge.
    const Vec2 low = glm::floor(Vec2(box.xMin, box.yMin) / float{SubTexels}) - static_cast<float>(margin);
    const Vec2 high = glm::ceil(Vec2(box.xMax, box.yMax) / float{SubTexels}) + static_cast<float>(margin);
    FT_Outline_Translate(&outline, -Truncate(low.x) * SubTexels, -Truncate(low.y) * SubTexels);

    DistanceField field{Truncate(high.x - low.x), Truncate(high.y - low.y), low};
    field.Texels.resize(static_cast<std::size_t>(field.Width) * field.Height);
    return field;
}

} // namespace

// `reach` has to be above zero, as distances are divided by it. It doubles as the margin around
// the outline.
DistanceField DistanceField::Of(FT_Library library, FT_Outline& outline, int reach) {
    DistanceField field = Around(outline, reach);
    // The texels first hold the glyph's coverage, which tells inside from outside.
    const FT_Bitmap coverage{static_cast<unsigned>(field.Height),
                             static_cast<unsigned>(field.Width),
                             field.Width,
                             field.Texels.data(),
                             256,
                             FT_PIXEL_MODE_GRAY};
    // The positive pitch puts the top row first, which is Tracer's order too.
    FT_Outline_Get_Bitmap(library, &outline, &coverage);

    Tracer tracer(field.Width, field.Height, static_cast<float>(reach));
    tracer.Trace(outline);
    for (std::size_t index = 0; index < field.Texels.size(); ++index) {
        std::uint8_t& texel = field.Texels[index];
        const float share = tracer.DistanceAt(index) / static_cast<float>(reach);
        // With a reach of 8, a texel 2 away becomes 159 inside and 96 outside. The extremes are
        // 255 and 0.
        texel = static_cast<std::uint8_t>(127.5f * (texel >= Half ? 1 + share : 1 - share) + 0.5f);
    }
    return field;
}

} // namespace Orvanel
