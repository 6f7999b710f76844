#include "platform/graphics/MeshBuilder.h"

#include "platform/graphics/Polyhedron.h"

#include <algorithm>
#include <cmath>

namespace Orvanel {
namespace {

using Outline = std::vector<Vec2>;

constexpr float QuarterTurn = FullTurn / 4.0f;
constexpr int TubeSides = 8;
/// How far a bevel may reach into a sharp corner, in bevel widths.
constexpr float LongestMitre = 2.0f;

Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

float Fraction(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

Outline Circle(float radius, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i)
        outline.push_back(radius * Direction(FullTurn * Fraction(i, sides)));
    return outline;
}

/// Everything within `radius` of a rectangle.
Outline AroundRectangle(Vec2 halfSize, float radius, int stepsPerCorner) {
    constexpr Vec2 Corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= stepsPerCorner; ++step) {
            const float angle = QuarterTurn * Fraction(corner * stepsPerCorner + step, stepsPerCorner);
            outline.push_back(Corners[corner] * halfSize + radius * Direction(angle));
        }
    }
    return outline;
}

Outline Rectangle(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return {half, {-half.x, half.y}, -half, {half.x, -half.y}};
}

/// The (radius, y) points of a quarter circle from the axis below `centre` up to its side, or on from there to the top.
Outline Dome(float radius, float centre, int steps, bool upper) {
    Outline profile;
    for (int step = 0; step <= steps; ++step) {
        const Vec2 direction = Direction(QuarterTurn * Fraction(step, steps));
        profile.push_back({radius * direction.y, centre + (upper ? radius : -radius) * direction.x});
    }
    if (upper)
        std::ranges::reverse(profile);
    return profile;
}

Outline Teeth(const GearShape& gear) {
    // Where a tooth's flanks begin and end, in pitches from its middle.
    constexpr float Tip = 0.14f;
    constexpr float Root = 0.32f;
    Outline outline;
    for (int tooth = 0; tooth < gear.Teeth; ++tooth) {
        for (const float offset : {-Root, -Tip, Tip, Root}) {
            const float angle = FullTurn * (static_cast<float>(tooth) + offset) / static_cast<float>(gear.Teeth);
            outline.push_back((std::abs(offset) == Tip ? gear.TipRadius : gear.RootRadius) * Direction(angle));
        }
    }
    return outline;
}

/// The outline without repeated points, running from +x towards +z.
Outline Normalised(Outline outline) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back())
        outline.pop_back();
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        area += outline[i].x * next.y - next.x * outline[i].y;
    }
    if (area < 0.0f)
        std::ranges::reverse(outline);
    return outline;
}

Outline Inset(const Outline& outline, float distance) {
    const auto inward = [&](std::size_t edge) {
        const Vec2 along = glm::normalize(outline[(edge + 1) % outline.size()] - outline[edge]);
        return Vec2{-along.y, along.x};
    };
    Outline inset;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 middle = (inward((i + outline.size() - 1) % outline.size()) + inward(i)) / 2.0f;
        const float squared = std::max(glm::dot(middle, middle), 1.0f / (LongestMitre * LongestMitre));
        inset.push_back(outline[i] + middle * (distance / squared));
    }
    return inset;
}

/// Models a shape as a pile of level outlines of equal length, each joined to the one before.
class Loft final {
public:
    Loft& Add(const Outline& outline, float y, float opacity = 1.0f) {
        std::vector<Vec3> points;
        for (const Vec2& point : outline)
            points.push_back({point.x, y, point.y});
        m_Loops.push_back(m_Shape.AddLoop(points, opacity));
        if (m_Loops.size() > 1)
            m_Shape.Bridge(m_Loops[m_Loops.size() - 2], m_Loops.back());
        return *this;
    }

    /// A wall from height `from` to `to` with both rims chamfered. It faces outwards when it rises, inwards when not.
    Loft& AddWall(const Outline& outline, float from, float to, float bevel) {
        const float chamfer = std::copysign(std::min(bevel, std::abs(to - from) / 2.0f), to - from);
        if (chamfer == 0.0f)
            return Add(outline, from).Add(outline, to);
        const Outline inset = Inset(outline, chamfer);
        return Add(inset, from).Add(outline, from + chamfer).Add(outline, to - chamfer).Add(inset, to);
    }

    Loft& CapBottom() {
        m_Shape.AddFace(m_Loops.front());
        return *this;
    }

    Loft& CapTop() {
        m_Shape.AddFace({m_Loops.back().rbegin(), m_Loops.back().rend()});
        return *this;
    }

    /// Joins the last outline to the first, for a shape with a hole through it.
    Loft& CloseRing() {
        m_Shape.Bridge(m_Loops.back(), m_Loops.front());
        return *this;
    }

    Mesh ToMesh(Color color, bool faceted) const { return m_Shape.ToMesh(color, faceted); }

private:
    Polyhedron m_Shape;
    std::vector<Polyhedron::Loop> m_Loops;
};

} // namespace

MeshBuilder& MeshBuilder::Sides(int sides) {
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
    if (radius <= 0.0f)
        return Box(size, color, at);
    const Vec3 core = size / 2.0f - radius;
    const int steps = std::max(m_Sides / 6, 2);
    Loft loft;
    for (const bool upper : {false, true}) {
        for (const Vec2& point : Dome(radius, upper ? core.y : -core.y, steps, upper))
            loft.Add(AroundRectangle({core.x, core.z}, std::max(point.x, 0.01f * radius), steps), point.y);
    }
    return Append(loft.CapBottom().CapTop().ToMesh(color, m_Faceted), at);
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, float bevel, Color color, const Placement& at) {
    return Extrude(Circle(radius, m_Sides), height, std::min(bevel, 0.9f * radius), color, at);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, Color color, const Placement& at) {
    return Lathe({{0.0f, -height / 2.0f}, {radius, -height / 2.0f}, {0.0f, height / 2.0f}}, color, at);
}

MeshBuilder& MeshBuilder::Sphere(float radius, Color color, const Placement& at) {
    const int steps = std::max(m_Sides / 4, 2);
    Outline profile = Dome(radius, 0.0f, steps, false);
    const Outline upper = Dome(radius, 0.0f, steps, true);
    profile.insert(profile.end(), upper.begin() + 1, upper.end());
    return Lathe(profile, color, at);
}

MeshBuilder& MeshBuilder::Torus(float radius, float tubeRadius, Color color, const Placement& at) {
    Loft loft;
    for (const Vec2& point : Circle(tubeRadius, std::min(m_Sides, TubeSides)))
        loft.Add(Circle(radius + point.x, m_Sides), point.y);
    return Append(loft.CloseRing().ToMesh(color, m_Faceted), at);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, Color color, const Placement& at) {
    Loft loft;
    for (const Vec2& point : profile)
        loft.Add(Circle(point.x, m_Sides), point.y);
    return Append(loft.ToMesh(color, m_Faceted), at);
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& outline, float height, float bevel, Color color,
                                  const Placement& at) {
    Loft loft;
    loft.AddWall(Normalised(outline), -height / 2.0f, height / 2.0f, bevel).CapBottom().CapTop();
    return Append(loft.ToMesh(color, m_Faceted), at);
}

MeshBuilder& MeshBuilder::Gear(const GearShape& gear, Color color, const Placement& at) {
    Outline outer = Teeth(gear);
    if (gear.PlainRadius <= 0.0f)
        return Extrude(outer, gear.Height, gear.Bevel, color, at);
    Outline inner;
    for (const Vec2& point : outer)
        inner.push_back(glm::normalize(point) * gear.PlainRadius);
    if (gear.PlainRadius > gear.RootRadius)
        std::swap(outer, inner);
    const float top = gear.Height / 2.0f;
    Loft loft;
    loft.AddWall(outer, -top, top, gear.Bevel).AddWall(inner, top, -top, gear.Bevel).CloseRing();
    return Append(loft.ToMesh(color, m_Faceted), at);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, Color color, const Placement& at) {
    std::vector<Vec3> points;
    std::ranges::unique_copy(path, std::back_inserter(points));
    if (points.size() < 2)
        return *this;

    Polyhedron shape;
    Polyhedron::Loop previous;
    const Vec3 start = glm::normalize(points[1] - points[0]);
    Vec3 side = std::abs(start.x) < 0.5f ? Vec3{1.0f, 0.0f, 0.0f} : Vec3{0.0f, 1.0f, 0.0f};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::size_t last = points.size() - 1;
        const Vec3 along = glm::normalize(points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1]);
        side = glm::normalize(side - along * glm::dot(side, along)); // Carried along, so that the hose does not twist.
        const bool isEnd = i == 0 || i == last;
        for (const Vec2& level : isEnd ? Dome(radius, 0.0f, 2, i == last) : Outline{{radius, 0.0f}}) {
            std::vector<Vec3> ring;
            for (const Vec2& point : Circle(level.x, std::min(m_Sides, TubeSides)))
                ring.push_back(points[i] + along * level.y + side * point.x + glm::cross(side, along) * point.y);
            Polyhedron::Loop loop = shape.AddLoop(ring);
            shape.Bridge(previous, loop);
            previous = std::move(loop);
        }
    }
    return Append(shape.ToMesh(color, m_Faceted), at);
}

MeshBuilder& MeshBuilder::Disc(float radius, Color color, const Placement& at) {
    return Append(Loft().Add(Circle(radius, m_Sides), 0.0f).CapTop().ToMesh(color, true), at);
}

MeshBuilder& MeshBuilder::Quad(Vec2 size, Color color, const Placement& at) {
    return Append(Loft().Add(Rectangle(size), 0.0f).CapTop().ToMesh(color, true), at);
}

MeshBuilder& MeshBuilder::SoftDisc(float radius, float blur, const Placement& at) {
    Loft loft;
    loft.Add(Circle(radius + blur / 2.0f, m_Sides), 0.0f, 0.0f);
    loft.Add(Circle(std::max(radius - blur / 2.0f, 0.0f), m_Sides), 0.0f).CapTop();
    return Append(loft.ToMesh(Colors::White, true), at);
}

MeshBuilder& MeshBuilder::SoftRing(float innerRadius, float outerRadius, float blur, const Placement& at) {
    const float middle = (innerRadius + outerRadius) / 2.0f;
    Loft loft;
    loft.Add(Circle(outerRadius + blur / 2.0f, m_Sides), 0.0f, 0.0f);
    loft.Add(Circle(std::max(outerRadius - blur / 2.0f, middle), m_Sides), 0.0f);
    loft.Add(Circle(std::min(innerRadius + blur / 2.0f, middle), m_Sides), 0.0f);
    loft.Add(Circle(std::max(innerRadius - blur / 2.0f, 0.0f), m_Sides), 0.0f, 0.0f);
    return Append(loft.ToMesh(Colors::White, true), at);
}

MeshBuilder& MeshBuilder::SoftQuad(Vec2 size, float blur, const Placement& at) {
    constexpr int StepsPerCorner = 3;
    const Vec2 core = glm::max((size - blur) / 2.0f, Vec2{0.0f});
    Loft loft;
    loft.Add(AroundRectangle(core, blur, StepsPerCorner), 0.0f, 0.0f);
    loft.Add(AroundRectangle(core, 0.0f, StepsPerCorner), 0.0f);
    return Append(loft.ToMesh(Colors::White, true), at).Quad(2.0f * core, Colors::White, at);
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh, const Placement& at) {
    const Quat rotation = FromEuler(at.Rotation);
    const auto first = static_cast<std::uint32_t>(m_Vertices.size());
    for (const MeshVertex& vertex : mesh.Vertices()) {
        m_Vertices.push_back({at.Position + rotation * (vertex.Position * at.Scale),
                              glm::normalize(rotation * (vertex.Normal / at.Scale)), vertex.Color});
    }
    const bool mirrored = at.Scale.x * at.Scale.y * at.Scale.z < 0.0f;
    for (const auto& [a, b, c] : mesh.Triangles())
        m_Triangles.push_back({first + a, first + (mirrored ? c : b), first + (mirrored ? b : c)});
    return *this;
}

MeshPtr MeshBuilder::Build() const {
    return std::make_shared<const Mesh>(m_Vertices, m_Triangles);
}

} // namespace Orvanel
