/*
 * Builds one triangle strip out of many separate ribbons. A line becomes a row of rungs, each a
 * pair of vertices on either side of its middle line, and the strips are joined by doubled
 * vertices where one ends and the next begins. Begin has to come first, because the view it stores
 * turns world positions into pixels in Project and pixels back into device coordinates in
 * AddVertex.
 */
#include "platform/graphics/particles/RibbonBatch.h"

namespace Orvanel {
namespace {

/// In half pictures from the middle.
constexpr float FarthestOutside = 6.0f;
/// A sharper corner is not mitred, for its point would be far longer than the line is wide.
constexpr float LeastMitreCosine = 0.4f;

Vec2 Perpendicular(Vec2 vector) {
    return {-vector.y, vector.x};
}

/// Zero for no length.
Vec2 NormalOf(Vec2 along) {
    const float length = glm::length(along);
    return length > 0.0f ? Perpendicular(along) / length : Vec2(0.0f);
}

Rgba<std::uint8_t> Premultiplied(Color color, float opacity) {
    const float alpha = std::clamp(color.A * opacity, 0.0f, 1.0f);
    const auto channel = [alpha](float value) {
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * alpha * Bitmap::Full + 0.5f);
    };
    // A full channel times alpha is the alpha itself, rounded in the same way as the colours.
    return {channel(color.R), channel(color.G), channel(color.B), channel(1.0f)};
}

/// A line thinner than a pixel is drawn a pixel wide and fainter, or it would break into dots.
float ReachOf(float width) {
    // The extra half pixel centres the soft edge on the true one. A width of 3 gives a reach of 2:
    // coverage is full up to 1 pixel from the middle, and half at 1.5.
    return std::max(width, 1.0f) / 2 + 0.5f;
}

} // namespace

void RibbonBatch::Begin(const CameraView& view) {
    m_View = view;
    m_Vertices.clear();
}

std::optional<Vec3> RibbonBatch::Project(Vec3 world) const {
    const Vec4 clip = m_View.EyeRelativeToClip * Vec4(world - m_View.Eye, 1.0f);
    const Vec3 device = Vec3(clip) / clip.w;
    // Written as a negated conjunction because comparisons with NaN are false, so a point that is
    // not finite is rejected too. That also covers the division above when w is 0.
    if (!(clip.w > 0 && std::abs(device.x) < FarthestOutside && std::abs(device.y) < FarthestOutside &&
          std::abs(device.z) <= 1)) {
        return std::nullopt;
    }
    return Vec3((Vec2(device) + 1.0f) * m_View.Size / 2.0f, device.z);
}

void RibbonBatch::AddLine(std::span<const RibbonPoint> points, Color color, Ends ends) {
    if (points.size() < 2) {
        return;
    }
    const auto normalBetween = [](const RibbonPoint& from, const RibbonPoint& to) {
        return NormalOf(Vec2(to.Pixel) - Vec2(from.Pixel));
    };
    const bool closed = ends == Ends::Closed;
    const Vec2 first = normalBetween(points[0], points[1]);
    const Vec2 closing = normalBetween(points.back(), points.front());

    Vec2 before = closed ? closing : first;
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const Vec2 after = normalBetween(points[index], points[index + 1]);
        AddJoint(points[index], before, after, color);
        before = after;
    }
    AddJoint(points.back(), before, closed ? closing : before, color);
    // The first joint is added again with the same two normals, so the last side ends exactly on
    // the edge where the first began.
    if (closed) {
        AddJoint(points.front(), closing, first, color);
    }
    EndStrip();
}

void RibbonBatch::AddSpindle(Vec3 pixel, Vec2 halfLength, float width, Color color) {
    const Rgba<std::uint8_t> ink = Premultiplied(color, std::min(width, 1.0f));
    // The tips have no reach and so no coverage, which makes the spindle fade out towards both
    // ends.
    AddVertex(pixel - Vec3(halfLength, 0.0f), 0.0f, 0.0f, ink);
    AddRung({pixel, width}, NormalOf(halfLength), color);
    AddVertex(pixel + Vec3(halfLength, 0.0f), 0.0f, 0.0f, ink);
    EndStrip();
}

void RibbonBatch::AddJoint(const RibbonPoint& point, Vec2 normalBefore, Vec2 normalAfter, Color color) {
    // The mean of two unit normals is as long as the cosine of half the turn. Dividing by its
    // square leaves a length of 1 / cosine, which keeps the line's width through the corner: 1.41
    // for a right angle.
    const Vec2 middle = (normalBefore + normalAfter) / 2.0f;
    const float cosineSquared = glm::dot(middle, middle);
    if (cosineSquared >= LeastMitreCosine * LeastMitreCosine) {
        AddRung(point, middle / cosineSquared, color);
    } else {
        // The line is cut and restarts at the same point. This branch also takes normals that
        // cancel out, where the division would be by zero.
        AddRung(point, normalBefore, color);
        EndStrip();
        AddRung(point, normalAfter, color);
    }
}

void RibbonBatch::AddRung(const RibbonPoint& point, Vec2 sideways, Color color) {
    const Rgba<std::uint8_t> ink = Premultiplied(color, std::min(point.Width, 1.0f));
    const float reach = ReachOf(point.Width);
    const Vec3 offset(sideways * reach, 0.0f);
    AddVertex(point.Pixel + offset, reach, reach, ink);
    AddVertex(point.Pixel - offset, -reach, reach, ink);
}

// Repeating a strip's first and last vertex joins it to the others by triangles without area.
void RibbonBatch::AddVertex(Vec3 pixel, float across, float reach, Rgba<std::uint8_t> color) {
    const RibbonVertex vertex{{Vec2(pixel) * 2.0f / m_View.Size - 1.0f, pixel.z}, across, reach, color};
    m_Vertices.push_back(vertex);
    if (!m_InStrip) {
        m_Vertices.push_back(vertex);
        m_InStrip = true;
    }
}

void RibbonBatch::EndStrip() {
    // Needs a vertex to repeat, so it may only follow one that was added.
    m_Vertices.push_back(m_Vertices.back());
    m_InStrip = false;
}

} // namespace Orvanel
