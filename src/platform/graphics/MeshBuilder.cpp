/*
 * Turns each shape into a small mesh of its own and merges it into one growing pair of vertex and
 * triangle lists. Most shapes are outlines stacked in a Loft; hoses are bridged ring by ring in a
 * Polyhedron. They reach the lists through Append, which applies the placement. The side count and
 * faceting are read while a shape is added, so set them before it.
 */
#include "platform/graphics/MeshBuilder.h"

#include "platform/graphics/modelling/Loft.h"

#include <algorithm>
#include <cmath>

namespace Orvanel {
namespace {

using namespace Outlines;

// An upper limit: a builder set to fewer sides makes its tubes with that smaller number.
constexpr int TubeSides = 8;

Loft Revolved(const Outline& profile, int sides) {
    Loft loft;
    for (const Vec2& point : profile) {
        // A profile point's x is the radius of a level circle and its y the height of that circle.
        loft.Add(Circle(point.x, sides), point.y);
    }
    return loft;
}

} // namespace

MeshBuilder& MeshBuilder::Sides(int sides) {
    // Fewer than three sides enclose no area, so 0 or a negative count becomes 3.
    m_Sides = std::max(sides, 3);
    return *this;
}

MeshBuilder& MeshBuilder::Faceted(bool faceted) {
    m_Faceted = faceted;
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 size, Color color, const Placement& at) {
    return Extrude(Rectangle({size.x, size.z}), size.y, 0.0f, color, at);
}

MeshBuilder& MeshBuilder::RoundedBox(Vec3 size, float cornerRadius, Color color, const Placement& at) {
    // Just short of half the thinnest side, so that no face shrinks to a line.
    const float radius = std::min(cornerRadius, 0.499f * std::min({size.x, size.y, size.z}));
    // Also taken when a side of the box is 0, since the radius is capped by the thinnest side.
    if (radius <= 0.0f) {
        return Box(size, color, at);
    }
    // Half the size of the box that remains inside the rounding. A size of (2, 1, 1) with radius
    // 0.1 leaves (0.9, 0.4, 0.4), and the radius put round it restores the full size.
    const Vec3 core = size / 2.0f - radius;
    const int steps = std::max(m_Sides / 6, 2);
    Loft loft;
    for (const bool upper : {false, true}) {
        for (const Vec2& point : Dome(radius, upper ? core.y : -core.y, steps, upper)) {
            // Rings run from the bottom up, and the gap between the lower and the upper dome
            // becomes the straight sides. The floor of 1% of the radius keeps a ring's corner
            // points from falling together where the dome closes.
            loft.Add(AroundRectangle({core.x, core.z}, std::max(point.x, 0.01f * radius), steps), point.y);
        }
    }
    return Append(loft.CapBottom().CapTop().ToMesh(color, Finished(Finish::Creased)), at);
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, float bevel, Color color, const Placement& at) {
    // The cap leaves the flat ends at least a tenth of the radius wide.
    return Extrude(Circle(radius, m_Sides), height, std::min(bevel, 0.9f * radius), color, at);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, Color color, const Placement& at) {
    return Lathe({{0.0f, -height / 2.0f}, {radius, -height / 2.0f}, {0.0f, height / 2.0f}}, color, at);
}

MeshBuilder& MeshBuilder::Sphere(float radius, Color color, const Placement& at) {
    // With 16 sides a quarter arc gets 4 steps, so both directions turn by 22.5 degrees at a time.
    const int steps = std::max(m_Sides / 4, 2);
    Outline profile = Dome(radius, 0.0f, steps, false);
    const Outline upper = Dome(radius, 0.0f, steps, true);
    // Both halves contain the equator; skipping the upper one's first point avoids a band of no
    // height.
    profile.insert(profile.end(), upper.begin() + 1, upper.end());
    return Append(Revolved(profile, m_Sides).ToMesh(color, Finished(Finish::Round)), at);
}

MeshBuilder& MeshBuilder::Torus(float radius, float tubeRadius, Color color, const Placement& at) {
    Outline profile = Circle(tubeRadius, std::min(m_Sides, TubeSides));
    for (Vec2& point : profile) {
        // Moves the tube's circle away from the axis. Its last point must then be joined to its
        // first, which is why the loft is closed as a ring and not capped.
        point.x += radius;
    }
    return Append(Revolved(profile, m_Sides).CloseRing().ToMesh(color, Finished(Finish::Round)), at);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, Color color, const Placement& at) {
    return Append(Revolved(profile, m_Sides).ToMesh(color, Finished(Finish::Creased)), at);
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& outline, float height, float bevel, Color color,
                                  const Placement& at) {
    Loft loft;
    loft.AddWall(Normalised(outline), -height / 2.0f, height / 2.0f, bevel).CapBottom().CapTop();
    return Append(loft.ToMesh(color, Finished(Finish::Creased)), at);
}

MeshBuilder& MeshBuilder::Gear(const GearShape& gear, Color color, const Placement& at) {
    Outline outer = Teeth(gear);
    if (gear.PlainRadius <= 0.0f) {
        return Extrude(outer, gear.Height, gear.Bevel, color, at);
    }
    Outline inner;
    for (const Vec2& point : outer) {
        // One inner point for each outer one, in the same direction from the centre, so that the
        // two walls match point by point.
        inner.push_back(glm::normalize(point) * gear.PlainRadius);
    }
    // The smooth side is the outer one for a ring: with a plain radius of 1, a root of 0.9 and a
    // tip of 0.8, the circle goes outside and the teeth inside.
    if (gear.PlainRadius > gear.RootRadius) {
        std::swap(outer, inner);
    }
    const float top = gear.Height / 2.0f;
    Loft loft;
    // The second wall runs downwards so that it faces the axis. Joining the walls at the top and
    // closing the ring at the bottom makes the two flat faces.
    loft.AddWall(outer, -top, top, gear.Bevel).AddWall(inner, top, -top, gear.Bevel).CloseRing();
    return Append(loft.ToMesh(color, Finished(Finish::Creased)), at);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, Color color, const Placement& at) {
    return TaperedTube(path, radius, radius, color, at);
}

MeshBuilder& MeshBuilder::TaperedTube(const std::vector<Vec3>& path, float firstRadius, float lastRadius, Color color,
                                      const Placement& at) {
    std::vector<Vec3> points;
    // Repeated neighbours would give a direction of length 0, which cannot be normalised. A path
    // with fewer than two points left adds nothing.
    std::ranges::unique_copy(path, std::back_inserter(points));
    if (points.size() < 2) {
        return *this;
    }

    Polyhedron shape;
    Polyhedron::Loop previous;
    const Vec3 start = glm::normalize(points[1] - points[0]);
    // Any axis well away from the starting direction will do, or the projection below would
    // vanish. If |x| is below 0.5, the x axis is over 60 degrees off; otherwise |y| is at most
    // 0.87 and the y axis at least 30 degrees off.
    Vec3 side = std::abs(start.x) < 0.5f ? Vec3{1.0f, 0.0f, 0.0f} : Vec3{0.0f, 1.0f, 0.0f};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::size_t last = points.size() - 1;
        // At an inner point the direction runs from the point before to the point after, which
        // tilts the ring between the two stretches; an end has just one stretch to follow.
        const Vec3 along = glm::normalize(points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1]);
        side = glm::normalize(side - along * glm::dot(side, along)); // Carried along, so that the hose does not twist.
        const float radius = Lerp(firstRadius, lastRadius, static_cast<float>(i) / static_cast<float>(last));
        const bool isEnd = i == 0 || i == last;
        // The ends get several rings that form a dome, and it reaches one radius beyond the path.
        // Points between them get a single ring of full radius.
        for (const Vec2& level : isEnd ? Dome(radius, 0.0f, 2, i == last) : Outline{{radius, 0.0f}}) {
            std::vector<Vec3> ring;
            for (const Vec2& point : Circle(level.x, std::min(m_Sides, TubeSides))) {
                ring.push_back(points[i] + along * level.y + side * point.x + glm::cross(side, along) * point.y);
            }
            Polyhedron::Loop loop = shape.AddLoop(ring);
            // On the first pass the previous loop is still empty, so Bridge has to accept that.
            shape.Bridge(previous, loop);
            previous = std::move(loop);
        }
    }
    return Append(shape.ToMesh(color, Finished(Finish::Round)), at);
}

MeshBuilder& MeshBuilder::Disc(float radius, Color color, const Placement& at) {
    // Flat shapes ignore the Faceted setting, because all their normals are alike anyway.
    return Append(Loft().Add(Circle(radius, m_Sides), 0.0f).CapTop().ToMesh(color, Finish::Faceted), at);
}

MeshBuilder& MeshBuilder::Quad(Vec2 size, Color color, const Placement& at) {
    return Append(Loft().Add(Rectangle(size), 0.0f).CapTop().ToMesh(color, Finish::Faceted), at);
}

MeshBuilder& MeshBuilder::SoftDisc(float radius, float blur, const Placement& at) {
    Loft loft;
    // The outer ring has opacity 0 and the inner one is opaque. A radius of 1 with a blur of 0.2
    // fades between 1.1 and 0.9.
    loft.Add(Circle(radius + blur / 2.0f, m_Sides), 0.0f, 0.0f);
    loft.Add(Circle(std::max(radius - blur / 2.0f, 0.0f), m_Sides), 0.0f).CapTop();
    return Append(loft.ToMesh(Colors::White, Finish::Faceted), at);
}

MeshBuilder& MeshBuilder::SoftRing(float innerRadius, float outerRadius, float blur, const Placement& at) {
    const float middle = (innerRadius + outerRadius) / 2.0f;
    Loft loft;
    loft.Add(Circle(outerRadius + blur / 2.0f, m_Sides), 0.0f, 0.0f);
    // The two opaque rings stop at the middle, so a blur wider than the band cannot make them
    // cross. Radii 0.5 and 1 with a blur of 0.2 give rings at 1.1, 0.9, 0.6 and 0.4.
    loft.Add(Circle(std::max(outerRadius - blur / 2.0f, middle), m_Sides), 0.0f);
    loft.Add(Circle(std::min(innerRadius + blur / 2.0f, middle), m_Sides), 0.0f);
    loft.Add(Circle(std::max(innerRadius - blur / 2.0f, 0.0f), m_Sides), 0.0f, 0.0f);
    return Append(loft.ToMesh(Colors::White, Finish::Faceted), at);
}

MeshBuilder& MeshBuilder::SoftQuad(Vec2 size, float blur, const Placement& at) {
    constexpr int StepsPerCorner = 3;
    // Half the size of the opaque part. A side of 2 with a blur of 0.2 gives 0.9, and the faded
    // border of width 0.2 ends at 1.1. The border leaves the core open, so a plain quad fills it.
    const Vec2 core = glm::max((size - blur) / 2.0f, Vec2{0.0f});
    Loft loft;
    loft.Add(AroundRectangle(core, blur, StepsPerCorner), 0.0f, 0.0f);
    loft.Add(AroundRectangle(core, 0.0f, StepsPerCorner), 0.0f);
    return Append(loft.ToMesh(Colors::White, Finish::Faceted), at).Quad(2.0f * core, Colors::White, at);
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh, const Placement& at) {
    const Quat rotation = FromEuler(at.Rotation);
    // Taken before any vertex is added: the new triangles count from here.
    const auto first = static_cast<std::uint32_t>(m_Vertices.size());
    for (const MeshVertex& vertex : mesh.Vertices()) {
        m_Vertices.push_back({at.Position + rotation * (vertex.Position * at.Scale),
                              glm::normalize(rotation * (vertex.Normal / at.Scale)), vertex.Color});
    }
    // An odd number of negative scales turns triangles inside out, so two corners are swapped to
    // keep them facing outwards. Scale (-1, 1, 1) mirrors; (-1, 1, -1) is only a half turn.
    const bool mirrored = at.Scale.x * at.Scale.y * at.Scale.z < 0.0f;
    for (const auto& [a, b, c] : mesh.Triangles()) {
        m_Triangles.push_back({first + a, first + (mirrored ? c : b), first + (mirrored ? b : c)});
    }
    return *this;
}

Finish MeshBuilder::Finished(Finish usual) const {
    return m_Faceted ? Finish::Faceted : usual;
}

MeshPtr MeshBuilder::Build() const {
    // Copies the lists, so the builder can go on growing without changing meshes already built.
    return std::make_shared<const Mesh>(m_Vertices, m_Triangles);
}

} // namespace Orvanel
