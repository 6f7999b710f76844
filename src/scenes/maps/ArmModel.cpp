/*
 * Models one arm as a bar with a hub at either end, all hung on the arm's pivot so that they turn
 * with it. The parts have their origin on the ground below the pivot, and their height is built
 * into the meshes. SetGirth therefore lifts bar and hubs by the same factor as it thickens them,
 * and they stay in line.
 */
#include "scenes/maps/ArmModel.h"

#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Orvanel {
namespace {

constexpr Color Ivory = Color::Hex(0xfffaf2);
constexpr Color Slate = Color::Hex(0x55528a);
constexpr float Gloss = 0.6f;

constexpr float BarWidth = 1;
constexpr float BarThickness = 0.4f;
constexpr float LowestBarHeight = 0.7f;
/// Each arm lies this much above the one before it, in a cycle of three.
constexpr float BarRise = 0.45f;

float BarHeight(int index) {
    // Gives 0.7, 1.15, 1.6 and then 0.7 again. The rise of 0.45 exceeds the bar's thickness of
    // 0.4, so neighbouring arms can cross without touching.
    return LowestBarHeight + BarRise * static_cast<float>(index % 3);
}

MeshBuilder Hub(float radius, float height, Color color) {
    // Both cylinders share a centre and the ivory one is 0.2 taller, so it stands out by 0.1 above
    // and below.
    return MeshBuilder()
        .Cylinder(radius, BarThickness + 0.1f, 0.14f, color, {{0, height, 0}})
        .Sides(12)
        .Cylinder(0.62f * radius, BarThickness + 0.3f, 0.1f, Ivory, {{0, height, 0}});
}

/// With the axle that reaches the arm before, or the foot.
MeshPtr PivotHubMesh(int index, Color color) {
    const float height = BarHeight(index);
    const float below = index == 0 ? 0 : BarHeight(index - 1);
    MeshBuilder hub = Hub(0.85f, height, color);
    // The absolute value is for the step back down in the cycle: arm 3 lies at 0.7 and arm 2 at
    // 1.6, so the axle is 0.9 long and centred at 1.15.
    hub.Cylinder(0.34f, std::abs(height - below), 0, Slate, {{0, (height + below) / 2, 0}});
    if (index == 0) {
        // Its centre lies at half its height, so the foot of the first arm stands exactly on the
        // ground.
        hub.Sides(20).Cylinder(0.9f, 0.45f, 0.16f, Slate, {{0, 0.225f, 0}});
    }
    return hub.Build();
}

SceneObject& AddPart(SceneObject& pivot, std::string name, Vec3 position, MeshPtr mesh) {
    SceneObject& part = pivot.AddChild(std::move(name));
    part.SetLocalPosition(position);
    part.Add<MeshRenderer>(std::move(mesh), Material::Lit(Colors::White, Gloss));
    return part;
}

} // namespace

ArmModel::ArmModel(SceneObject& pivot, float pivotHeight, int index, Color color) {
    const float height = BarHeight(index);
    const Vec3 ground{0, -pivotHeight, 0};
    m_Bar =
        AddPart(pivot, "bar", ground + Vec3(ArmLength / 2, 0, 0),
                MeshBuilder().RoundedBox({ArmLength, BarThickness, BarWidth}, 0.18f, color, {{0, height, 0}}).Build());
    // As a child of the bar, the shadow widens with the girth. It reaches 0.8 beyond the bar at
    // each end.
    m_Bar->AddChild("shadow").Add<MeshRenderer>(MeshBuilder().SoftQuad({ArmLength + 1.6f, 1.4f}, 0.9f).Build(),
                                                Material::Shadow(0.18f));
    m_PivotHub = AddPart(pivot, "pivot-hub", ground, PivotHubMesh(index, color));
    m_TipHub = AddPart(pivot, "tip-hub", ground + Vec3(ArmLength, 0, 0), Hub(0.66f, height, color).Build());
}

void ArmModel::SetGirth(float girth) const {
    // The length keeps its scale of 1, because the next arm's joint stays at ArmLength whatever
    // the girth.
    m_Bar->SetLocalScale({1, girth, girth});
    m_PivotHub->SetLocalScale(girth);
    m_TipHub->SetLocalScale(girth);
}

} // namespace Orvanel
