#pragma once

#include "platform/graphics/Mesh.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Orvanel {

/// The (x, z) corners of a polygon of radius 1; a side bends outwards by `bulge`. No corners make a circle.
std::vector<Vec2> PolygonOutline(int corners, float bulge = 0);

/// A white frame along an outline, in few triangles, for shapes that are copied by the hundred.
MeshPtr FrameMesh(const std::vector<Vec2>& outline, float radius, float thickness, Vec3 rotation = Vec3(0));

/// The prototypes keep every copy that they leave. With this on the copies, a sample can be left running.
class ShortLivedCopies final : public Component {
public:
    /// `isCopy` is false for an object that stays, and whose copies go.
    ShortLivedCopies(float seconds, bool isCopy) : m_Seconds(seconds), m_IsCopy(isCopy) {}

private:
    void OnCreate() override;
    void CopyTo(SceneObject& copy) const override;

    void Discard();

    float m_Seconds;
    bool m_IsCopy;
};

} // namespace Orvanel
