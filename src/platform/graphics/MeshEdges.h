#pragma once

#include "platform/graphics/Mesh.h"

#include <vector>

namespace Orvanel {

/// Finds the edges of a mesh that would look jagged from a point of view: its outline, its sharp creases and the
/// borders between its colours.
class MeshEdges final {
public:
    /// Two vertex numbers, in the order of the visible triangle that they belong to.
    struct Edge {
        std::uint32_t From = 0;
        std::uint32_t To = 0;
    };

    explicit MeshEdges(const Mesh& mesh);

    /// `eye` is in the mesh's own frame: a point (w = 1), or the direction to an eye infinitely far away (w = 0).
    /// The result stays valid until the next call.
    const std::vector<Edge>& SeenFrom(Vec4 eye);

private:
    struct Side {
        std::uint32_t Triangle = 0;
        Edge Vertices;
    };

    /// Where two triangles meet. At an open border the second side's triangle is one past the last.
    struct Seam {
        Side First;
        Side Second;
        bool IsSharp = true;
    };

    std::vector<Vec4> m_Planes;
    std::vector<Seam> m_Seams;
    std::vector<std::uint8_t> m_FacesEye;
    std::vector<Edge> m_Seen;
};

} // namespace Orvanel
