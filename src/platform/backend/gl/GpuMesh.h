#pragma once

#include "platform/backend/gl/GlBuffer.h"
#include "platform/graphics/Mesh.h"

namespace Orvanel {

/// One object that shows a mesh, as the shaders receive it.
struct MeshInstance {
    Mat4 ToEyeRelative{1.0f};
    Orvanel::Color Color;
    float Gloss = 0.0f;
    float Lit = 0.0f; ///< 1 or 0.
};

/// A mesh on the graphics chip, drawn many times in one call.
class GpuMesh final {
public:
    explicit GpuMesh(const Mesh& mesh);

    void Draw(const std::vector<MeshInstance>& instances);

private:
    GlVertexArray m_Layout;
    GlBuffer m_Vertices;
    GlBuffer m_Indices{GL_ELEMENT_ARRAY_BUFFER};
    GlBuffer m_Instances;
    GLsizei m_IndexCount;
};

} // namespace Orvanel
