/*
 * Turns a pile of outlines into loops of one polyhedron and bridges each to the loop before. Caps
 * and CloseRing use the first and last loops, so an outline must have been added before them.
 */
#include "platform/graphics/modelling/Loft.h"

#include <algorithm>
#include <cmath>

namespace Orvanel {

Loft& Loft::Add(const Outline& outline, float y, float opacity) {
    std::vector<Vec3> points;
    for (const Vec2& point : outline) {
        points.push_back({point.x, y, point.y});
    }
    m_Loops.push_back(m_Shape.AddLoop(points, opacity));
    if (m_Loops.size() > 1) {
        m_Shape.Bridge(m_Loops[m_Loops.size() - 2], m_Loops.back());
    }
    return *this;
}

Loft& Loft::AddWall(const Outline& outline, float from, float to, float bevel) {
    // Carries the wall's direction as its sign. From 0 to 1 with bevel 0.2 the heights are 0, 0.2,
    // 0.8 and 1; from 1 to 0 the negative inset widens the rims instead.
    const float chamfer = std::copysign(std::min(bevel, std::abs(to - from) / 2.0f), to - from);
    if (chamfer == 0.0f) {
        return Add(outline, from).Add(outline, to);
    }
    const Outline inset = Outlines::Inset(outline, chamfer);
    return Add(inset, from).Add(outline, from + chamfer).Add(outline, to - chamfer).Add(inset, to);
}

Loft& Loft::CapBottom() {
    m_Shape.AddFace(m_Loops.front());
    return *this;
}

Loft& Loft::CapTop() {
    // Reversed, so that this cap faces away from the bottom one.
    m_Shape.AddFace({m_Loops.back().rbegin(), m_Loops.back().rend()});
    return *this;
}

Loft& Loft::CloseRing() {
    m_Shape.Bridge(m_Loops.back(), m_Loops.front());
    return *this;
}

} // namespace Orvanel
