#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Orvanel {

struct MeshVertex {
    Vec3 Position{};
    Vec3 Normal{};
    Orvanel::Color Color; ///< Multiplies the material's colour.
};

/// Triangles that never change, shared by every renderer that shows them. A MeshBuilder makes them.
class Mesh final {
public:
    /// Vertex numbers a, b, c, ordered so that cross(b - a, c - a) points outwards.
    using Triangle = std::array<std::uint32_t, 3>;

    Mesh(std::vector<MeshVertex> vertices, std::vector<Triangle> triangles);

    const std::vector<MeshVertex>& Vertices() const { return m_Vertices; }
    const std::vector<Triangle>& Triangles() const { return m_Triangles; }

private:
    std::vector<MeshVertex> m_Vertices;
    std::vector<Triangle> m_Triangles;
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace Orvanel
