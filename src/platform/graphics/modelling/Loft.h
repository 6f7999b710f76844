#pragma once

#include "platform/graphics/modelling/Outline.h"
#include "platform/graphics/modelling/Polyhedron.h"

namespace Orvanel {

/// Models a shape as a pile of level outlines with equally many points, each joined to the one before.
class Loft final {
public:
    Loft& Add(const Outline& outline, float y, float opacity = 1.0f);
    /// A wall from height `from` to `to` with both rims chamfered. It faces outwards when it rises, inwards when not.
    Loft& AddWall(const Outline& outline, float from, float to, float bevel);
    Loft& CapBottom();
    Loft& CapTop();
    /// Joins the last outline to the first, for a shape with a hole through it.
    Loft& CloseRing();

    Mesh ToMesh(Color color, Finish finish) const { return m_Shape.ToMesh(color, finish); }

private:
    Polyhedron m_Shape;
    std::vector<Polyhedron::Loop> m_Loops;
};

} // namespace Orvanel
