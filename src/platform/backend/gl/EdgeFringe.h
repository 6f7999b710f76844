#pragma once

#include "platform/backend/gl/GpuMesh.h"
#include "platform/graphics/CameraView.h"
#include "platform/graphics/MeshEdges.h"

namespace Orvanel {

/// Smooths the edges of solid meshes with a strip, a pixel wide, that fades out from each of them. It costs a fraction
/// of multisampling and, unlike a filter over the whole screen, leaves the drawing sharp.
class EdgeFringe final {
public:
    EdgeFringe();

    void Add(const CameraView& view, const Mesh& mesh, MeshEdges& edges, const MeshInstance& instance);
    /// Draws what was added, with the program in use, and forgets it.
    void Draw();

private:
    struct Vertex {
        Vec3 Position;
        Vec4 NormalAndGloss;
        Orvanel::Color Color;
    };

    void GrowIndices(std::size_t strips);

    GlVertexArray m_Layout;
    GlBuffer m_VertexBuffer;
    GlBuffer m_IndexBuffer{GL_ELEMENT_ARRAY_BUFFER};
    std::vector<Vertex> m_Vertices;
    std::size_t m_IndexedStrips = 0;
};

} // namespace Orvanel
