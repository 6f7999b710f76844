/*
 * Keeps a mesh in static buffers and draws it once per instance, uploading the instances anew for
 * each draw.
 */
#include "platform/backend/gl/GpuMesh.h"

#include "platform/base/Numbers.h"

namespace Orvanel {

GpuMesh::GpuMesh(const Mesh& mesh) : m_IndexCount(3 * Count(mesh.Triangles())) {
    m_Layout.Attach(m_Vertices, sizeof(MeshVertex),
                    {{0, 3, offsetof(MeshVertex, Position)},
                     {1, 3, offsetof(MeshVertex, Normal)},
                     {2, 4, offsetof(MeshVertex, Color)}});
    // Inputs 3 to 6 take x, y and z of the matrix's four columns and skip w. Input 8 reads two
    // floats, Gloss and the Lit that follows it.
    m_Layout.Attach(m_Instances, sizeof(MeshInstance),
                    {{3, 3, 0},
                     {4, 3, sizeof(Vec4)},
                     {5, 3, 2 * sizeof(Vec4)},
                     {6, 3, 3 * sizeof(Vec4)},
                     {7, 4, offsetof(MeshInstance, Color)},
                     {8, 2, offsetof(MeshInstance, Gloss)}},
                    GlVertexArray::Step::PerInstance);
    m_Vertices.Upload(mesh.Vertices(), GL_STATIC_DRAW);
    // The array is still bound from Attach, so it also records this index buffer for Draw.
    m_Indices.Upload(mesh.Triangles(), GL_STATIC_DRAW);
}

void GpuMesh::Draw(const std::vector<MeshInstance>& instances) {
    m_Layout.Bind();
    m_Instances.Upload(instances);
    glDrawElementsInstanced(GL_TRIANGLES, m_IndexCount, GL_UNSIGNED_INT, nullptr, Count(instances));
}

} // namespace Orvanel
