/*
 * Collects polygons over a shared list of points, then turns them into a triangle mesh. Faces
 * refer to points by index, and shading is smoothed only across faces that share an index, not
 * merely a position. AddFace lets no face without area in, so ToMesh can normalise each face's
 * area vector. Corners run counterclockwise as seen from the side a face looks to.
 */
#include "platform/graphics/modelling/Polyhedron.h"

#include <glm/ext/vector_double3.hpp>

#include <algorithm>
#include <numeric>

namespace Orvanel {
namespace {

/// The cosine of 50 degrees: an octagon and a chamfer look round, a hexagon and a box keep their edges.
constexpr float SmoothCosine = 0.643f;

/// Between creases larger faces weigh far more, which keeps a slab's top flat and leaves the rounding to its bevel.
Vec3 CornerNormal(Finish finish, Vec3 faceNormal, const std::vector<Vec3>& areasAtPoint) {
    if (finish == Finish::Faceted) {
        return faceNormal;
    }
    glm::dvec3 sum{0.0}; // The squared area of a tiny face is too small for single precision.
    for (const Vec3& area : areasAtPoint) {
        if (finish == Finish::Round) {
            sum += glm::dvec3(glm::normalize(area));
        } else if (glm::dot(area, faceNormal) > SmoothCosine * glm::length(area)) {
            // Weighs by squared area: a face ten times larger counts a hundredfold. The face
            // itself passes the test above, so the sum is not zero.
            sum += glm::dvec3(area * glm::length(area));
        }
    }
    return glm::normalize(sum);
}

} // namespace

Polyhedron::Loop Polyhedron::AddLoop(const std::vector<Vec3>& points, float opacity) {
    // A loop shrunk to one place, such as the tip of a cone, stores a single point and repeats its
    // index. It keeps its length, so Bridge can still pair it with a full loop.
    const bool isOnePoint = std::ranges::all_of(points, [&](const Vec3& point) { return point == points.front(); });
    Loop loop;
    for (const Vec3& point : points) {
        if (loop.empty() || !isOnePoint) {
            m_Points.push_back({point, opacity});
        }
        loop.push_back(static_cast<std::uint32_t>(m_Points.size() - 1));
    }
    return loop;
}

void Polyhedron::AddFace(Loop face) {
    // Bridging to a tip gives quads such as {a, tip, tip, b}, which become triangles here.
    face.erase(std::unique(face.begin(), face.end()), face.end());
    if (face.size() > 1 && face.front() == face.back()) {
        face.pop_back();
    }
    if (face.size() >= 3 && glm::length(AreaVector(face)) > 0.0f) {
        m_Faces.push_back(std::move(face));
    }
}

// Both loops must have equally many points, as one index runs through both.
void Polyhedron::Bridge(const Loop& from, const Loop& to) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::size_t next = (i + 1) % from.size();
        AddFace({from[i], to[i], to[next], from[next]});
    }
}

Mesh Polyhedron::ToMesh(Color color, Finish finish) const {
    // Gathered for all faces first, because a corner's normal depends on every face at its point.
    std::vector<std::vector<Vec3>> areasAtPoint(m_Points.size());
    for (const Loop& face : m_Faces) {
        const Vec3 area = AreaVector(face);
        for (const std::uint32_t point : face) {
            areasAtPoint[point].push_back(area);
        }
    }

    std::vector<MeshVertex> vertices;
    std::vector<Loop> verticesAtPoint(m_Points.size());
    const auto vertexOf = [&](std::uint32_t point, Vec3 normal) {
        for (const std::uint32_t vertex : verticesAtPoint[point]) {
            // Exact equality is enough: corners that gather the same faces add them in the same
            // order and get the same normal. Across a crease the normals differ, so the point gets
            // several vertices.
            if (vertices[vertex].Normal == normal) {
                return vertex;
            }
        }
        vertices.push_back({m_Points[point].Position, normal, color.WithAlpha(m_Points[point].Opacity)});
        return verticesAtPoint[point].emplace_back(static_cast<std::uint32_t>(vertices.size() - 1));
    };

    std::vector<Mesh::Triangle> triangles;
    for (const Loop& face : m_Faces) {
        const Vec3 normal = glm::normalize(AreaVector(face));
        Loop corners;
        for (const std::uint32_t point : face) {
            corners.push_back(vertexOf(point, CornerNormal(finish, normal, areasAtPoint[point])));
        }
        // Triangles count corners within the face, and `corners` maps these to mesh vertices.
        for (const auto& [a, b, c] : Triangulate(face, normal)) {
            triangles.push_back({corners[a], corners[b], corners[c]});
        }
    }
    return {std::move(vertices), std::move(triangles)};
}

// Points along the face's normal and is twice its area long: 2 for a unit square. On a concave
// face the parts of the fan that lie outside cancel out.
Vec3 Polyhedron::AreaVector(const Loop& face) const {
    const Vec3 origin = m_Points[face.front()].Position;
    Vec3 sum{0.0f};
    for (std::size_t i = 2; i < face.size(); ++i) {
        sum += glm::cross(m_Points[face[i - 1]].Position - origin, m_Points[face[i]].Position - origin);
    }
    return sum;
}

// Cuts off one convex corner after another whose triangle holds no other corner.
std::vector<Mesh::Triangle> Polyhedron::Triangulate(const Loop& face, Vec3 normal) const {
    Loop rest(face.size());
    std::iota(rest.begin(), rest.end(), 0u);
    // Positive when a, b and c run counterclockwise around the normal.
    const auto turn = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 origin = m_Points[face[a]].Position;
        return glm::dot(glm::cross(m_Points[face[b]].Position - origin, m_Points[face[c]].Position - origin), normal);
    };
    const auto cornerAt = [&](std::size_t i) {
        return Mesh::Triangle{rest[i], rest[(i + 1) % rest.size()], rest[(i + 2) % rest.size()]};
    };
    const auto canCut = [&](const Mesh::Triangle& corner) {
        const std::uint32_t a = corner[0], b = corner[1], c = corner[2];
        // A corner lying exactly on the triangle's edge also prevents the cut.
        return turn(a, b, c) > 0.0f && std::ranges::none_of(rest, [&](std::uint32_t p) {
                   return p != a && p != b && p != c && std::min({turn(a, b, p), turn(b, c, p), turn(c, a, p)}) >= 0.0f;
               });
    };

    std::vector<Mesh::Triangle> triangles;
    std::size_t cut = 0;
    while (rest.size() >= 3) {
        // After a full round without a fitting corner, the one at hand is cut all the same, so the
        // loop ends.
        for (std::size_t tries = 0; tries < rest.size() && !canCut(cornerAt(cut)); ++tries) {
            cut = (cut + 1) % rest.size();
        }
        triangles.push_back(cornerAt(cut));
        // Removes the middle corner of the triangle. For a quad, 0 1 2 is cut first, 1 goes, and 2
        // 3 0 is left.
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>((cut + 1) % rest.size()));
        cut = (cut + 1) % rest.size(); // Moving on gives plump triangles where staying would give a fan of slivers.
    }
    return triangles;
}

} // namespace Orvanel
