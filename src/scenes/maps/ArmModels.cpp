/*
 * Builds the foot and the arms of the chain, with a mesh and a shadow for each. AddArmModel hangs
 * a bar under its pivot, and BarMesh merges bar, hubs and axle into one mesh at the heights that
 * BarHeight gives. An arm knows its neighbour only by index, so the indices must run from 0 along
 * the chain.
 */
#include "scenes/maps/ArmModels.h"

#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Orvanel {
namespace {

constexpr Color Ivory = Color::Hex(0xfffaf2);
constexpr Color Slate = Color::Hex(0x55528a);

constexpr float BarWidth = 1.05f;
constexpr float BarThickness = 0.4f;
constexpr float HubRadius = 0.85f;
constexpr float LowestBarHeight = 1;
/// Each arm lies this much above the one before it, in a cycle of three.
constexpr float BarRise = 0.45f;
constexpr float Gloss = 0.6f;

// Index 0 gives 1, index 1 gives 1.45, index 2 gives 1.9, and index 3 starts again at 1.
float BarHeight(int index) {
    return LowestBarHeight + BarRise * static_cast<float>(index % 3);
}

MeshPtr BarMesh(int index, Color color) {
    const float height = BarHeight(index);
    // The axle reaches the bar of the arm before, or the foot.
    const float below = index == 0 ? 0 : BarHeight(index - 1);
    // The axle needs the absolute difference because the cycle also steps down: index 3 has height
    // 1 and below 1.9, so its axle is 0.9 long and centred at 1.45.
    return MeshBuilder()
        .RoundedBox({ArmLength, BarThickness, BarWidth}, 0.18f, color, {{ArmLength / 2, height, 0}})
        .Cylinder(HubRadius, BarThickness + 0.1f, 0.14f, color, {{0, height, 0}})
        .Cylinder(0.7f, BarThickness + 0.1f, 0.14f, color, {{ArmLength, height, 0}})
        .Sides(12)
        .Cylinder(0.58f, BarThickness + 0.3f, 0.1f, Ivory, {{0, height, 0}})
        .Cylinder(0.36f, BarThickness + 0.26f, 0.1f, Ivory, {{ArmLength, height, 0}})
        .Cylinder(0.34f, std::abs(height - below), 0, Slate, {{0, (height + below) / 2, 0}})
        .Build();
}

} // namespace

void AddArmBaseModel(SceneObject& parent) {
    SceneObject& base = parent.AddChild("base");
    base.Add<MeshRenderer>(MeshBuilder().Sides(20).Cylinder(0.8f, 0.5f, 0.16f, Slate, {{0, 0.25f, 0}}).Build(),
                           Material::Lit(Colors::White, Gloss));
    base.AddChild("shadow").Add<MeshRenderer>(MeshBuilder().SoftDisc(1, 0.6f).Build(), Material::Shadow());
}

SceneObject& AddArmModel(SceneObject& pivot, float pivotHeight, int index, Color color) {
    SceneObject& bar = pivot.AddChild("bar");
    // Cancels the pivot's height, so that the mesh's heights count from the ground and the shadow
    // lies on it.
    bar.SetLocalPosition({0, -pivotHeight, 0});
    bar.Add<MeshRenderer>(BarMesh(index, color), Material::Lit(Colors::White, Gloss));
    const MeshPtr shadow = MeshBuilder().SoftQuad({ArmLength + 1, 1.2f}, 0.9f, {{ArmLength / 2, 0, 0}}).Build();
    bar.AddChild("shadow").Add<MeshRenderer>(shadow, Material::Shadow(0.16f));
    return bar;
}

} // namespace Orvanel
