/*
 * Builds a chain of arms that paints on a table, with buttons to extend and switch it. Each arm is
 * a turning object that holds a bar and, at the bar's far end, a joint with the pencil. The next
 * arm is built under that joint, so it is carried along by the ones before it. Swings gives the
 * frequency and amplitude of each arm by index, and the ArmManager gets the finished setups before
 * AddArm is called. A separate chain of Arm links places studs in a corner.
 */
#include "machines/prototypes/Arm.h"
#include "machines/prototypes/ArmManager.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/PaintCanvas.h"
#include "platform/graphics/PaintSphere.h"
#include "scenes/maps/MapParts.h"
#include "scenes/maps/Palette.h"
#include "scenes/samples/SampleStage.h"
#include "scenes/samples/Samples.h"

namespace Orvanel {
namespace {

using RotationMode = ArmManager::RotationMode;

constexpr float Reach = 11;
constexpr float ArmLength = 3;
// The Longer button stops once the first bar has this length.
constexpr float LongestArm = 5;
/// Pens hang this far below their arm's pivot.
constexpr float PivotHeight = 0.5f;
constexpr float PenHeight = 2.2f;
constexpr float BrushRadius = 0.045f;
constexpr std::size_t MostPens = 3;

struct Swing {
    float Frequency;
    float Amplitude;
};

/// The first arm sweeps slowly round the table while the other two, in step with each other, draw loops.
constexpr std::array<Swing, 3> Swings{{{0.13f, 3.6f}, {4, 2.3f}, {4, 1.2f}}};

void AddPencil(ArmManager::ArmSetup& arm) {
    SceneObject& tip = arm.Parent->AddChild("line");
    tip.SetLocalPosition({0, -PivotHeight, 0});
    arm.Line = tip.Add<PaintSphere>();
    arm.Line->Radius = 1.6f * BrushRadius;
    arm.Pencil = arm.Parent->AddChild("pencil");
    // The cone, turned upside down, fills the 0.5 below the pivot and ends where the line object
    // sits; the shaft rises 2 above the pivot.
    const MeshPtr pencil = MeshBuilder()
                               .Cone(0.22f, PivotHeight, Colors::White, {{0, -PivotHeight / 2, 0}, {180, 0, 0}})
                               .Cylinder(0.22f, 2, 0.08f, arm.LineColor, {{0, 1, 0}})
                               .Build();
    arm.Pencil->Add<MeshRenderer>(pencil, Material::Lit());
}

ArmManager::ArmSetup BuildArm(SceneObject& joint, std::size_t index, Color color) {
    ArmManager::ArmSetup arm{.Arm = joint.AddChild("arm"),
                             .LineColor = color,
                             .LineShown = true,
                             .ShowPen = true,
                             .AngleInRadMultiplier = Swings[index].Frequency,
                             .AngleMultiplier = Swings[index].Amplitude};
    // Each bar lies a little higher than the one before, so that they can cross.
    const float height = 0.32f * static_cast<float>(index);
    // Heights are 0, 0.32 and 0.64, and a bar is 0.26 thick, which leaves 0.06 between neighbours.
    const MeshPtr hub = MeshBuilder().Cylinder(0.48f, 0.62f, 0.14f, Colors::White, {{0, height, 0}}).Build();
    arm.Arm->Add<MeshRenderer>(hub, Material::Lit());
    arm.Cube = arm.Arm->AddChild("bar");
    arm.Cube->Add<MeshRenderer>(MeshBuilder().RoundedBox({1, 0.26f, 0.55f}, 0.08f, color, {{0, height, 0}}).Build(),
                                Material::Lit());
    // The bar's mesh is one unit long and centred, so its x scale is its length, which the Longer
    // button reads back. Moving it by half of that, 1.5, makes it run from the pivot at 0 to the
    // joint at 3.
    arm.Cube->SetLocalScale({ArmLength, 1, 1});
    arm.Cube->SetLocalPosition({ArmLength / 2, 0, 0});
    arm.Parent = arm.Arm->AddChild("joint");
    arm.Parent->SetLocalPosition({ArmLength, 0, 0});
    AddPencil(arm);
    // The later arms exist from the start but are inactive for now.
    arm.Arm->SetActive(index == 0);
    return arm;
}

/// A row of studs in a corner, placed by a chain of links that each bend a little further.
void BuildLinkChain(const std::vector<Color>& colors) {
    constexpr float LinkLength = 0.8f;
    constexpr float Bend = 0.11f;
    const MeshPtr stud = MeshBuilder().Sides(10).Sphere(0.3f, Colors::White, {{0, 0.2f, 0}}).Build();
    Arm* last = nullptr;
    for (const Color color : colors) {
        SceneObject& object = SceneObject::Create("link");
        object.Add<MeshRenderer>(stud, Material::Lit(color));
        auto& link = object.Add<Arm>();
        // The first link starts at a fixed point, and a later one where its predecessor ends, so
        // the links have to be created in order.
        link.Create(last ? last->GetEndX() : 3.4f, last ? last->GetEndZ() : -10.6f, LinkLength, Bend, last);
        link.Render();
        last = &link;
    }
}

void AddControls(const SampleStage& stage, ArmManager& machine) {
    const auto addPen = [&machine] {
        // The limit looks at the last arm alone and stops at three pens there.
        if (machine.Arms.back().Pens.size() < MostPens) {
            machine.AddPen();
        }
    };
    const auto lengthen = [&machine] {
        if (machine.Arms.front().Cube->LocalScale().x < LongestArm) {
            machine.Scale();
        }
    };
    const auto switchMode = [&machine] {
        // The new mode is set first, so that the two calls after it already work with it.
        machine.Mode = NextOf(machine.Mode, RotationMode::Kinematics);
        machine.FixArmRotationFor360Mode();
        machine.Reset();
    };
    stage.AddButtons({{"add-pen", "Pen", addPen},
                      {"add-arm", "Arm", [&machine] { machine.AddArm(); }},
                      {"add-scale", "Longer", lengthen},
                      {"mode", "Mode", switchMode},
                      {"pencils", "Pencils", [&machine] { machine.ShowPencils(); }},
                      {"sell", "Sell", [&machine] { machine.SellButton(); }}});
}

} // namespace

void BuildFreeArmSample() {
    const SampleStage stage("Free-standing arm");
    stage.AddHint("The key P adds a pen, and O an arm");
    SceneObject* joint = &SceneObject::Create("machine");
    joint->SetLocalPosition({0, PivotHeight, 0});

    auto& machine = joint->Add<ArmManager>();
    machine.Texture = machine.PaintableTexture = stage.AddTable(Vec3(0), Reach, SampleStage::LightGround);
    machine.Mode = RotationMode::Kinematics;
    machine.InsertionStyle = ArmManager::PenInsertionStyle::ArmOrder;
    machine.SellButtonText = stage.AddReadout("value");
    machine.ScaleAmount = 1;
    machine.Pen = MapParts::Pen(PenHeight, BrushRadius);
    machine.Colors = Palette::PenColors();
    for (std::size_t index = 0; index < machine.Arms.size(); ++index) {
        // The colours start at index 2, so three arms need a palette of at least five.
        machine.Arms[index] = BuildArm(*joint, index, machine.Colors.at(index + 2));
        joint = machine.Arms[index].Parent;
    }
    // One arm alone would only retrace its arc.
    machine.AddArm();
    BuildLinkChain(machine.Colors);
    AddControls(stage, machine);
}

} // namespace Orvanel
