#pragma once

#include "platform/graphics/Mesh.h"

#include <vector>

namespace Orvanel {

enum class Finish;

/// Where a shape goes within its mesh: scaled, then turned (Euler degrees), then moved.
struct Placement {
    Vec3 Position{0.0f};
    Vec3 Rotation{0.0f};
    Vec3 Scale{1.0f};
};

/// The outline of a toothed wheel or ring. Its teeth stand on the circle of RootRadius and end on that of TipRadius.
struct GearShape {
    int Teeth = 24;
    float RootRadius = 0.9f;
    float TipRadius = 1.0f;   ///< Below RootRadius for a ring whose teeth point inwards.
    float PlainRadius = 0.0f; ///< The smooth side: a wheel's hole (0 for none) or a ring's outside.
    float Height = 0.1f;
    float Bevel = 0.01f;
};

/// Models a toy part out of coloured shapes:
///
///     MeshPtr pen = MeshBuilder().Cylinder(0.1f, 1, 0.03f, white).Cone(0.1f, 0.3f, wood, {{0, 0.65f, 0}}).Build();
///
/// Every shape is centred on its placement with y as its axis; flat ones lie in the x-z plane and face up. Objects
/// that share a mesh are drawn together, so build a mesh once and hand it round.
class MeshBuilder final {
public:
    /// The number of sides of the round shapes that follow (16 at first). A part a few pixels wide needs 8.
    MeshBuilder& Sides(int sides);
    /// Whether the shapes that follow show their facets, for a low-polygon look (they are smooth at first).
    MeshBuilder& Faceted(bool faceted = true);

    MeshBuilder& Box(Vec3 size, Color color, const Placement& at = {});
    MeshBuilder& RoundedBox(Vec3 size, float cornerRadius, Color color, const Placement& at = {});
    /// Its two rims are rounded by `bevel`.
    MeshBuilder& Cylinder(float radius, float height, float bevel, Color color, const Placement& at = {});
    /// The tip points up.
    MeshBuilder& Cone(float radius, float height, Color color, const Placement& at = {});
    MeshBuilder& Sphere(float radius, Color color, const Placement& at = {});
    MeshBuilder& Torus(float radius, float tubeRadius, Color color, const Placement& at = {});
    /// Turns a profile of (radius, y) points, listed from the bottom up, about y. Sharp corners stay sharp; start and
    /// end at radius 0 to close the shape.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, Color color, const Placement& at = {});
    /// A slab with an outline of (x, z) points that does not cross itself, in either direction. Turn it by -90 degrees
    /// about x to stand it up, facing the viewer, with the outline as (x, y).
    MeshBuilder& Extrude(const std::vector<Vec2>& outline, float height, float bevel, Color color,
                         const Placement& at = {});
    /// The middle of the first tooth lies on +x.
    MeshBuilder& Gear(const GearShape& gear, Color color, const Placement& at = {});
    /// A hose through the points of `path`, with rounded ends.
    MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, Color color, const Placement& at = {});
    /// The same, growing evenly thinner or thicker from point to point.
    MeshBuilder& TaperedTube(const std::vector<Vec3>& path, float firstRadius, float lastRadius, Color color,
                             const Placement& at = {});
    MeshBuilder& Disc(float radius, Color color, const Placement& at = {});
    MeshBuilder& Quad(Vec2 size, Color color, const Placement& at = {});

    // Flat shapes for Material::Shadow. They fade out over `blur`, half inside and half outside the given edge.
    MeshBuilder& SoftDisc(float radius, float blur, const Placement& at = {});
    MeshBuilder& SoftRing(float innerRadius, float outerRadius, float blur, const Placement& at = {});
    MeshBuilder& SoftQuad(Vec2 size, float blur, const Placement& at = {});

    /// Adds a finished mesh as one more shape.
    MeshBuilder& Append(const Mesh& mesh, const Placement& at = {});

    MeshPtr Build() const;

private:
    Finish Finished(Finish usual) const;

    int m_Sides = 16;
    bool m_Faceted = false;
    std::vector<MeshVertex> m_Vertices;
    std::vector<Mesh::Triangle> m_Triangles;
};

} // namespace Orvanel
