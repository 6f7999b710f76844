/*
 * Builds the particle map from data/particles.json: a ground, a pattern drawn by two particle
 * systems, and an emitter toy with income points around it. BuildParticleMap fills the machine's
 * speed and materials first, because AddSystem copies them into the systems. Pattern, toy and
 * points hang from one object at Middle, and AimParticleCamera aims relative to the same spot. The
 * menu reads the same draw types in the same order, so its entries match the machine's materials
 * by index.
 */
#include "scenes/maps/ParticleMap.h"

#include "core/utilities/Layer.h"
#include "machines/IncomePoint.h"
#include "machines/particles/ParticleCloseUp.h"
#include "machines/particles/ParticleEmitterToy.h"
#include "machines/particles/Rotation2DManager.h"
#include "platform/base/DataNode.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/VirtualCamera.h"
#include "scenes/maps/MapParts.h"
#include "scenes/maps/Palette.h"
#include "scenes/maps/ParticlePatterns.h"

namespace Orvanel {
namespace {

/// Where the photo camera expects the pattern.
const Vec3 Middle{0, 0, 1.4f};
constexpr float GroundSize = 40;
// Lifts the pattern a little above the ground, which lies at height 0; at equal heights the two
// would compete for the same pixels.
constexpr float PatternHeight = 0.002f;
constexpr float FarPlane = 50;

constexpr Color ToyBody = Color::Hex(0xf4f1ff);
constexpr Color ToyRotor = Color::Hex(0x7c6cff);
constexpr Color ToyLamp = Color::Hex(0xffd84a);

DataNode LoadTuning() {
    return DataNode::Load("data/particles.json");
}

// Used for lengths, times and scales that make no sense at 0. The check comes before the value is
// handed out, so its error names the node at fault.
float Positive(const DataNode& node) {
    node.Require(node.As<float>() > 0, "must be above 0");
    return node.As<float>();
}

SizeCurve ReadSizeCurve(const DataNode& tuning) {
    return {.Keys = tuning["startSizeCurve"].AsList<float>()};
}

// The machine must already have its speed and at least one material.
ParticleSystem& AddSystem(SceneObject& object, const DataNode& tuning, const Rotation2DManager& machine, int figure) {
    auto& system = object.Add<ParticleSystem>();
    system.Material = machine.ParticleMaterials.front();
    system.SimulationSpeed = machine.SimulationBaseSpeed;
    system.Duration = Positive(tuning["cycleSeconds"]);
    // Particles outlive the cycle that emits them: with a cycle of 4 seconds and a bloom of 2 they
    // last 6, so those emitted at the start are still there 2 seconds into the next cycle.
    system.Lifetime = system.Duration + Positive(tuning["bloomSeconds"]);
    system.StartSize = ReadSizeCurve(tuning);
    system.FigureIndex = figure;
    return system;
}

ParticleSystem& BuildFirstSystem(SceneObject& parent, const DataNode& tuning, const Rotation2DManager& machine) {
    SceneObject& object = parent.AddChild("particles");
    object.SetRenderLayer(IndexOf(Layer::Ground));
    object.SetLocalPosition({0, PatternHeight, 0});
    ParticleSystem& system = AddSystem(object, tuning, machine, 0);
    // The second system runs on the same tuning and differs only in its figure. As a child it
    // shares the first one's place, and only the first is returned to the machine.
    AddSystem(object.AddChild("heart"), tuning, machine, 1);
    return system;
}

/// A little lighthouse of radius 1: a white foot, a toothed rotor with its beads, and a lamp on top.
void BuildEmitterToy(SceneObject& stand, const DataNode& tuning, Rotation2DManager& machine) {
    // The parts below are modelled at radius 1, and this one scale brings them to the tuned size.
    SceneObject& object = stand.AddChild("emitter");
    object.SetLocalScale(Positive(tuning["radius"]));
    const MaterialPtr polished = Material::Lit(Colors::White, 0.7f);
    object.AddChild("shadow").Add<MeshRenderer>(MeshBuilder().SoftDisc(1.15f, 0.7f).Build(), Material::Shadow(0.35f));
    const MeshPtr body = MeshBuilder()
                             .Sides(20)
                             .Lathe({{1, 0}, {1, 0.2f}, {0.9f, 0.34f}, {0.45f, 0.42f}, {0.34f, 1.1f}}, ToyBody)
                             .Torus(0.4f, 0.1f, ToyBody, {{0, 1.1f, 0}})
                             .Sides(14)
                             .Sphere(0.42f, ToyLamp, {{0, 1.35f, 0}})
                             .Build();
    object.AddChild("body").Add<MeshRenderer>(body, polished);

    // The script sits on the stand, whose children also include the income points, and not on the
    // scaled emitter.
    auto& toy = stand.Add<ParticleEmitterToy>();
    toy.Growth = tuning["growth"].As<float>();
    toy.Machine = machine;
    toy.RotorSpeed = tuning["rotorSpeed"].As<float>();
    toy.Rotor = object.AddChild("rotor");
    toy.Rotor->SetLocalPosition({0, 0.6f, 0});
    const GearShape gear{.Teeth = 9, .RootRadius = 0.62f, .TipRadius = 0.8f, .Height = 0.24f, .Bevel = 0.04f};
    toy.Rotor->Add<MeshRenderer>(MeshBuilder().Gear(gear, ToyRotor).Build(), polished);

    // The arm spans 0.5 to 1.1 from the origin, so it starts inside the rotor, whose root radius
    // is 0.62, and ends inside the ball centred at 1.2.
    const MeshPtr bead = MeshBuilder()
                             .Sides(8)
                             .Box({0.6f, 0.08f, 0.1f}, Colors::White, {{0.8f, 0, 0}})
                             .Sphere(0.24f, Colors::White, {{1.2f, 0, 0}})
                             .Build();
    const std::vector<Color> colors = Palette::PenColors();
    for (int index = 0; index < Rotation2DManager::MostSystems; ++index) {
        // The holders stay at the rotor's centre, and the ball's distance is part of the mesh.
        // Turning a holder therefore swings its bead around the rotor.
        SceneObject& holder = toy.Rotor->AddChild("bead");
        // Each bead gets a material of its own, although all share one mesh. Colours start over
        // when there are more beads than pen levels.
        holder.Add<MeshRenderer>(bead, Material::Lit(colors[index % Count(colors)], 0.7f));
        toy.Beads.emplace_back(holder);
    }
}

void BuildIncomePoints(SceneObject& parent, const DataNode& tuning) {
    const std::vector<Vec2> places = tuning["places"].AsList<Vec2>();
    // The count must match exactly, since the index of a place becomes the index of its income
    // point.
    tuning["places"].Require(Count(places) == Rotation2DManager::IncomePointCount, "needs four places");
    const Template marker = MapParts::IncomeMarker();
    for (int index = 0; index < Count(places); ++index) {
        SceneObject& point = parent.AddChild(marker.Name);
        marker.Build(point);
        // The template's Build adds the IncomePoint, so it has to run before this.
        point.Get<IncomePoint>()->Index = index;
        // Places are given on the ground, so their y becomes z. They count from the stand: (2, 1)
        // lies at z 2.4 seen from the root, as Middle adds 1.4.
        point.SetLocalPosition({places[index].x, 0, places[index].y});
        point.SetLocalScale(Positive(tuning["scale"]));
    }
}

} // namespace

Rotation2DManager& BuildParticleMap(SceneObject& root) {
    const DataNode tuning = LoadTuning();
    auto& machine = root.Add<Rotation2DManager>();
    machine.BackGroundColors = Palette::BackgroundColors(Maps::Rotating2D);
    machine.GroundMaterial = MapParts::AddGround(root, GroundSize, machine.BackGroundColors.front());
    machine.SimulationBaseSpeed = Positive(tuning["simulationSpeed"]);
    machine.StandartIncomeInterval = Positive(tuning["incomeInterval"]);
    for (const DataNode& drawType : tuning["drawTypes"].Items()) {
        machine.ParticleMaterials.push_back(ParticleMaterial::Outlines(ReadPattern(tuning, drawType)));
    }
    // One material for each shape, in the order of the data. The check has to come before the
    // systems are built, because they take the first material; it refuses an empty list as well.
    tuning["drawTypes"].Require(Count(machine.ParticleMaterials) == Rotation2DManager::ShapeCount, "needs five");

    SceneObject& middle = root.AddChild("middle");
    middle.SetLocalPosition(Middle);
    machine.FirstParticle = BuildFirstSystem(middle, tuning, machine);
    // A sibling of the pattern under the same middle, so moving or scaling the stand leaves the
    // pattern alone.
    SceneObject& stand = middle.AddChild("stand");
    BuildEmitterToy(stand, tuning["emitter"], machine);
    BuildIncomePoints(stand, tuning["incomePoints"]);
    return machine;
}

void AimParticleCamera(VirtualCamera& camera, SceneObject& root) {
    const DataNode view = LoadTuning()["camera"];
    camera.Lens = MapParts::PlayLens(view["fieldOfView"].As<float>());
    // Must follow the line above, which replaces the whole lens.
    camera.Lens.Far = FarPlane;
    // The position is set once, in world space, with the root's own position added. An offset of
    // (0, 10, -5) puts the camera at (0, 10, -3.6) from the root.
    camera.Object().SetPosition(root.Position() + Middle + view["offset"].As<Vec3>());
    camera.LookAt = root;
    // The offset counts from the root, which is the object looked at, so Middle has to be added
    // here too.
    camera.TrackedObjectOffset = Middle + view["aim"].As<Vec3>();

    auto& closeUp = root.Add<ParticleCloseUp>();
    closeUp.Camera = camera;
    closeUp.CloseFieldOfView = Positive(view["closeFieldOfView"]);
    // Taken from the lens set above, so that the wide view is the one the camera starts with.
    closeUp.WideFieldOfView = camera.Lens.FieldOfView;
    closeUp.WideScale = view["wideFromScale"].As<float>();
    view["wideFromScale"].Require(closeUp.WideScale > 1, "must be above 1");
}

MenuCatalog ParticleMenuCatalog() {
    const DataNode tuning = LoadTuning();
    MenuCatalog catalog{.BackgroundCosts = Palette::BackgroundCosts(Maps::Rotating2D)};
    for (const DataNode& drawType : tuning["drawTypes"].Items()) {
        const int outlines = Truncate(Positive(drawType["iconOutlines"]));
        // The icon is plotted from the same pattern and size curve that the map itself uses, so
        // retuning either changes both.
        catalog.DrawTypes.push_back(
            {PlotIcon(ReadPattern(tuning, drawType), ReadSizeCurve(tuning), outlines), drawType["cost"].As<int>()});
    }
    return catalog;
}

} // namespace Orvanel
