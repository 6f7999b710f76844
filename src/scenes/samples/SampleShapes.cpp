/*
 * Makes outlines and thin frame meshes for the samples, and ends the life of copied objects after
 * a set time. FrameMesh takes a flat outline, scales it and sweeps a three-sided tube along it.
 */
#include "scenes/samples/SampleShapes.h"

#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/particles/OutlinePattern.h"
#include "platform/scene/SceneObject.h"

namespace Orvanel {
namespace {

constexpr float OutlineTolerance = 0.003f;
constexpr int FrameSides = 3;

} // namespace

std::vector<Vec2> PolygonOutline(int corners, float bulge) {
    std::vector<Vec2> points;
    OutlinePattern{.Corners = corners, .Bulge = bulge}.Trace({.Radius = 1}, OutlineTolerance, points);
    return points;
}

MeshPtr FrameMesh(const std::vector<Vec2>& outline, float radius, float thickness, Vec3 rotation) {
    std::vector<Vec3> path;
    path.reserve(outline.size());
    for (const Vec2 point : outline) {
        path.emplace_back(point.x * radius, 0, point.y * radius);
    }
    // Repeating the first point closes the ring, so the outline must hold at least one point.
    path.push_back(path.front());
    return MeshBuilder().Sides(FrameSides).Tube(path, thickness / 2, Colors::White, {.Rotation = rotation}).Build();
}

void ShortLivedCopies::OnCreate() {
    if (m_IsCopy) {
        CallLater(m_Seconds, &ShortLivedCopies::Discard);
    }
}

void ShortLivedCopies::CopyTo(SceneObject& copy) const {
    // The copy is marked as one, so its own OnCreate starts the countdown, as it does for a copy
    // of a copy.
    copy.Add<ShortLivedCopies>(m_Seconds, true);
}

void ShortLivedCopies::Discard() {
    Object().Destroy();
}

} // namespace Orvanel
