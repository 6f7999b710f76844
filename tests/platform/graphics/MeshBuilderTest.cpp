/*
 * Builds each solid shape and compares its enclosed volume with the one from geometry, then checks
 * that its normals agree with the winding of its triangles. A hole in the surface or a face turned
 * inwards shifts the volume, and a wrong normal shows in the second check.
 */
#include "platform/graphics/MeshBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Orvanel {
namespace {

/// Right only for a closed surface that faces outwards, as the shapes are placed away from the origin.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (const auto& [a, b, c] : mesh.Triangles()) {
        const auto& v = mesh.Vertices();
        // The signed volume of the tetrahedron between the origin and this triangle. Faces turned
        // towards the origin count negative, which takes away the space between the origin and the
        // shape.
        volume += glm::dot(v[a].Position, glm::cross(v[b].Position, v[c].Position)) / 6;
    }
    return volume;
}

bool NormalsFollowFaces(const Mesh& mesh) {
    return std::ranges::all_of(mesh.Triangles(), [&v = mesh.Vertices()](const Mesh::Triangle& corners) {
        const Vec3 origin = v[corners[0]].Position;
        const Vec3 face = glm::normalize(glm::cross(v[corners[1]].Position - origin, v[corners[2]].Position - origin));
        // Smooth shading lets a normal lean away from its face, here by up to about 53 degrees,
        // whose cosine is 0.6.
        return std::ranges::all_of(corners, [&](auto corner) { return glm::dot(v[corner].Normal, face) > 0.6f; });
    });
}

TEST(MeshBuilder, SolidShapesAreClosedAndFaceOutwards) {
    const Placement at{{3, 4, 5}, {20, 30, 40}};
    const Color any;
    const auto fine = [] { return MeshBuilder().Sides(64); };
    const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // The volumes follow from the sizes. The rounded box is a unit cube with six slabs of 0.5,
    // together 4, plus twelve quarter cylinders (0.75 Pi) and eight corners that make one ball (Pi
    // / 6). A wheel counts with its mean radius of 1, less the hole. The mirrored box is 6 * 2 =
    // 12 and positive only if its triangles are turned round.
    const struct {
        const char* Name;
        MeshPtr Mesh;
        float Volume;
    } cases[] = {
        {"box", fine().Box({1, 2, 3}, any, at).Build(), 6},
        {"mirrored box", fine().Box({1, 2, 3}, any, {.Position = {3, 4, 5}, .Scale = {-2, 1, 1}}).Build(), 12},
        {"rounded box", fine().RoundedBox({2, 2, 2}, 0.5f, any, at).Build(), 4 + Pi * 0.75f + Pi / 6},
        {"cylinder", fine().Cylinder(1, 2, 0.05f, any, at).Build(), 2 * Pi},
        {"cone", fine().Cone(1, 3, any, at).Build(), Pi},
        {"sphere", fine().Sphere(1, any, at).Build(), 4 * Pi / 3},
        {"torus", fine().Torus(2, 0.5f, any, at).Build(), 0.9f * Pi * Pi}, // Its tube is an octagon.
        {"concave slab", fine().Extrude(clockwiseL, 1, 0.02f, any, at).Build(), 3},
        {"wheel", fine().Gear({24, 0.9f, 1.1f, 0, 1}, any, at).Build(), Pi},
        {"holed wheel", fine().Gear({24, 0.9f, 1.1f, 0.5f, 1}, any, at).Build(), 0.75f * Pi},
        {"ring", fine().Gear({48, 1.05f, 0.95f, 2, 1}, any, at).Build(), 3 * Pi},
        {"tube", fine().Tube({{0, 0, 0}, {0, 0, 0}, {5, 0, 0}, {10, 1, 0}}, 0.2f, any, at).Build(), 1.16f},
    };
    for (const auto& [name, mesh, volume] : cases) {
        // Three percent covers the flat sides that stand in for curves, and the small bevels.
        EXPECT_NEAR(Volume(*mesh), volume, 0.03f * volume) << name;
        EXPECT_TRUE(NormalsFollowFaces(*mesh)) << name;
    }
}

} // namespace
} // namespace Orvanel
