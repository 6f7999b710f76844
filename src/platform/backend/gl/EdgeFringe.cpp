/*
 * Collects a thin strip for each outline edge of the meshes given to Add, and draws them all in
 * one call. A strip has two opaque vertices on the edge and two transparent ones a pixel further
 * out, so blending fades it away. Positions are relative to the eye, which therefore sits at the
 * origin. Draw expects the caller's program to read attributes 0 to 2 as the constructor lays them
 * out.
 */
#include "platform/backend/gl/EdgeFringe.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace Orvanel {
namespace {

constexpr float WidthInPixels = 1.0f;
/// A strip is moved this far towards the eye, clear of the surface that its edge rests on.
constexpr float LiftInPixels = 1.2f;
/// A shorter edge is not worth its two triangles.
constexpr float ShortestInPixels = 0.6f;
constexpr std::array<std::uint32_t, 6> StripIndices{0, 1, 2, 2, 1, 3};
constexpr std::uint32_t StripVertices = 4;

} // namespace

EdgeFringe::EdgeFringe() {
    m_Layout.Attach(m_VertexBuffer, sizeof(Vertex),
                    {{0, 3, offsetof(Vertex, Position)},
                     {1, 4, offsetof(Vertex, NormalAndGloss)},
                     {2, 4, offsetof(Vertex, Color)}});
}

void EdgeFringe::Add(const CameraView& view, const Mesh& mesh, MeshEdges& edges, const MeshInstance& instance) {
    const glm::mat3 axes(instance.ToEyeRelative);
    const Vec3 origin(instance.ToEyeRelative[3]);
    const glm::mat3 toLocal = glm::inverse(axes);
    // The inverse transpose keeps normals upright on their surface under uneven scaling. The
    // matrix must be invertible, so a mesh may not be scaled to nothing along an axis.
    const glm::mat3 normalAxes = glm::transpose(toLocal);
    // The eye in the mesh's own space: with w = 0 a direction towards it, with w = 1 a point.
    const Vec4 eye = view.Orthographic ? Vec4(toLocal * -view.Forward, 0.0f) : Vec4(toLocal * -origin, 1.0f);

    for (const MeshEdges::Edge& edge : edges.SeenFrom(eye)) {
        const std::array ends{&mesh.Vertices()[edge.From], &mesh.Vertices()[edge.To]};
        const std::array places{origin + axes * ends[0]->Position, origin + axes * ends[1]->Position};
        const Vec3 middle = (places[0] + places[1]) / 2.0f;
        const Vec3 sight = view.Orthographic ? view.Forward : glm::normalize(middle);
        // The size of a pixel in world units at the edge's depth. At depth 10 with a zoom of 500
        // it is 0.02, so edges that look shorter than 0.012 are skipped.
        const float pixel = (view.Orthographic ? 1.0f : glm::dot(middle, view.Forward)) / view.Zoom;
        // At right angles to the edge and the line of sight, and as long as the edge appears from
        // the eye. Swapping From and To would turn the strip inwards.
        const Vec3 across = glm::cross(sight, places[1] - places[0]);
        const float length = glm::length(across);
        // Written as a negated test so that NaN, as from an edge right at the eye, is skipped
        // along with edges behind it.
        if (!(pixel > 0.0f && length > ShortestInPixels * pixel)) {
            continue;
        }
        const Vec3 outward = across * (WidthInPixels * pixel / length);
        for (std::size_t end = 0; end < ends.size(); ++end) {
            const Vec3 place = places[end] - sight * (LiftInPixels * pixel);
            const Vec4 normal{instance.Lit * glm::normalize(normalAxes * ends[end]->Normal), instance.Gloss};
            const Color color = ends[end]->Color * instance.Color;
            // The order inner, outer, inner, outer is what StripIndices expects.
            m_Vertices.push_back({place, normal, color.WithAlpha(1.0f)});
            m_Vertices.push_back({place + outward, normal, color.WithAlpha(0.0f)});
        }
    }
}

void EdgeFringe::Draw() {
    const std::size_t strips = m_Vertices.size() / StripVertices;
    if (strips == 0) {
        return;
    }
    // The binding of an index buffer is part of the vertex array, so the layout must be bound
    // before GrowIndices uploads.
    m_Layout.Bind();
    if (strips > m_IndexedStrips) {
        // Twice the need, so that slow growth does not rebuild the indices every time: 100 strips
        // make room for 200.
        GrowIndices(2 * strips);
    }
    m_VertexBuffer.Upload(m_Vertices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(strips * StripIndices.size()), GL_UNSIGNED_INT, nullptr);
    m_Vertices.clear();
}

void EdgeFringe::GrowIndices(std::size_t strips) {
    std::vector<std::uint32_t> indices;
    // The indices follow a fixed pattern, so they depend on the number of strips alone. Strip 1
    // gets 4, 5, 6, 6, 5, 7.
    for (std::uint32_t strip = 0; strip < strips; ++strip) {
        for (const std::uint32_t index : StripIndices) {
            indices.push_back(strip * StripVertices + index);
        }
    }
    m_IndexBuffer.Upload(indices, GL_STATIC_DRAW);
    m_IndexedStrips = strips;
}

} // namespace Orvanel
