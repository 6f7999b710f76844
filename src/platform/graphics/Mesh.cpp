/*
 * Stores the two lists by moving them in, so a caller that passes temporaries pays for no copy.
 */
#include "platform/graphics/Mesh.h"

namespace Orvanel {

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<Triangle> triangles)
    : m_Vertices(std::move(vertices)), m_Triangles(std::move(triangles)) {}

} // namespace Orvanel
