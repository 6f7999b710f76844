/*
 * Prepares a mesh once, then picks the edges to draw for each eye. The constructor stores every
 * triangle's plane, pairs triangles into seams by welded positions, and drops seams that can never
 * show. SeenFrom tests the planes first and then the seams, writing into buffers that it reuses,
 * so two views cannot share one object at the same time.
 */
#include "platform/graphics/MeshEdges.h"

#include <bit>
#include <map>

namespace Orvanel {
namespace {

/// Normals more than 25 degrees apart shade differently enough for the edge between them to show.
constexpr float SharpCosine = 0.9f;
/// Triangles that are parallel within rounding never make an outline.
constexpr float FlatCosine = 0.999999f;

bool LookDifferent(const MeshVertex& a, const MeshVertex& b) {
    return a.Color != b.Color || glm::dot(a.Normal, b.Normal) < SharpCosine;
}

/// For each vertex, the number of the first vertex at the same place.
std::vector<std::uint32_t> Weld(const std::vector<MeshVertex>& vertices) {
    using Bits = std::array<std::uint32_t, 3>;
    // Keyed by the exact bits, so only identical coordinates are joined; points that differ by
    // rounding stay apart.
    std::map<Bits, std::uint32_t> firstAt;
    std::vector<std::uint32_t> welded;
    for (const MeshVertex& vertex : vertices) {
        const auto number = static_cast<std::uint32_t>(welded.size());
        welded.push_back(firstAt.try_emplace(std::bit_cast<Bits>(vertex.Position), number).first->second);
    }
    return welded;
}

} // namespace

// The extra last entry stands for the triangle missing at an open border. It is never written and
// stays 0, so that side always counts as turned away.
MeshEdges::MeshEdges(const Mesh& mesh) : m_FacesEye(mesh.Triangles().size() + 1) {
    const std::vector<MeshVertex>& vertices = mesh.Vertices();
    const std::vector<std::uint32_t> welded = Weld(vertices);
    const auto noTriangle = static_cast<std::uint32_t>(mesh.Triangles().size());
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::size_t> openSeams;

    for (const Mesh::Triangle& corners : mesh.Triangles()) {
        const auto triangle = static_cast<std::uint32_t>(m_Planes.size());
        const Vec3 origin = vertices[corners[0]].Position;
        const Vec3 normal =
            glm::normalize(glm::cross(vertices[corners[1]].Position - origin, vertices[corners[2]].Position - origin));
        // The dot product with a point (x, y, z, 1) is its height above the plane. A triangle
        // facing up at y = 2 gives (0, 1, 0, -2), and an eye at y = 5 gives 3, so it is in front.
        m_Planes.emplace_back(normal, -glm::dot(normal, origin));

        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            const Edge edge{corners[corner], corners[(corner + 1) % corners.size()]};
            // Neighbours with the same winding run along their common edge in opposite directions:
            // one has 4 to 7, the other 7 to 4. Extracting the entry closes the seam, so a further
            // triangle there opens a new one.
            if (const auto open = openSeams.extract({welded[edge.To], welded[edge.From]})) {
                Seam& seam = m_Seams[open.mapped()];
                seam.Second = {triangle, edge};
                // These two vertices lie at the same place, as this edge starts where the first
                // one ends.
                seam.IsSharp = LookDifferent(vertices[edge.From], vertices[seam.First.Vertices.To]);
            } else {
                openSeams[{welded[edge.From], welded[edge.To]}] = m_Seams.size();
                m_Seams.push_back({{triangle, edge}, {noTriangle, {}}});
            }
        }
    }
    std::erase_if(m_Seams, [&](const Seam& seam) {
        // An unpaired seam is still marked sharp, so the test stops here and never looks up the
        // plane of a missing triangle.
        return !seam.IsSharp &&
               glm::dot(Vec3(m_Planes[seam.First.Triangle]), Vec3(m_Planes[seam.Second.Triangle])) > FlatCosine;
    });
}

const std::vector<MeshEdges::Edge>& MeshEdges::SeenFrom(Vec4 eye) {
    for (std::size_t triangle = 0; triangle < m_Planes.size(); ++triangle) {
        m_FacesEye[triangle] = glm::dot(m_Planes[triangle], eye) > 0.0f;
    }
    m_Seen.clear();
    for (const Seam& seam : m_Seams) {
        const bool first = m_FacesEye[seam.First.Triangle];
        const bool second = m_FacesEye[seam.Second.Triangle];
        // One side facing the eye makes an outline; with both facing, only a sharp seam counts;
        // with neither, it is hidden.
        if (first != second || (first && seam.IsSharp)) {
            m_Seen.push_back(first ? seam.First.Vertices : seam.Second.Vertices);
        }
    }
    return m_Seen;
}

} // namespace Orvanel
