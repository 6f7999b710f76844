#pragma once

#include "platform/graphics/Mesh.h"

#include <vector>

namespace Orvanel {

/// Which neighbouring faces are shaded as one curved surface.
enum class Finish {
    Faceted, ///< None.
    Creased, ///< Those that meet at a shallow angle.
    Round,   ///< All.
};

/// A shape while it is being modelled: flat faces between shared points, without normals yet.
class Polyhedron final {
public:
    /// Point numbers in order round a face or round the shape.
    using Loop = std::vector<std::uint32_t>;

    /// Adds the points, and returns their numbers. Where they all coincide they become one point.
    Loop AddLoop(const std::vector<Vec3>& points, float opacity = 1.0f);
    /// Adds a face, which may be concave. Seen from outside, its points run clockwise.
    void AddFace(Loop face);
    /// Joins two loops of equal length with a band of faces. With loops that run from +x towards +z, the band faces
    /// outwards when `to` lies above `from`, and upwards when it lies within it.
    void Bridge(const Loop& from, const Loop& to);

    Mesh ToMesh(Color color, Finish finish) const;

private:
    struct Point {
        Vec3 Position;
        float Opacity;
    };

    /// Along the face's normal, and as long as twice its area.
    Vec3 AreaVector(const Loop& face) const;
    /// Triangles of positions within `face`.
    std::vector<Mesh::Triangle> Triangulate(const Loop& face, Vec3 normal) const;

    std::vector<Point> m_Points;
    std::vector<Loop> m_Faces;
};

} // namespace Orvanel
