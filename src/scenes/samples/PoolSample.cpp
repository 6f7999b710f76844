/*
 * Lets cubes be taken from a spawner and put back with a tap. Cube makes the template that the
 * spawner uses, and a button on the canvas calls the spawner's Get.
 */
#include "scenes/samples/Samples.h"

#include "core/pool/CubeSpawnerExample.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/BoxCollider.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/Random.h"
#include "scenes/kit/Kit.h"
#include "scenes/maps/Palette.h"

namespace Orvanel {
namespace {

constexpr float CubeSide = 0.8f;

Template Cube() {
    // Built once and captured by the template, so the cubes share one mesh.
    const MeshPtr mesh = MeshBuilder().RoundedBox(Vec3(CubeSide), 0.12f, Colors::White).Build();
    // Runs for a cube when it is made, and gives it a random place, turn and colour of its own.
    return {"cube", [mesh, colors = Palette::PenColors()](SceneObject& cube) {
                cube.SetLocalPosition({Random::Range(-2.0f, 2.0f), 0, Random::Range(-1.0f, 1.0f)});
                cube.SetLocalRotation(FromEuler({-20, Random::Range(20.0f, 70.0f), 0}));
                cube.Add<MeshRenderer>(mesh, Material::Lit(colors[Random::Range(0, Count(colors))]));
                // The same side as the mesh, so the part that can be hit matches what is seen.
                cube.Add<BoxCollider>().Size = Vec3(CubeSide);
                cube.Add<Examples::CubePrefabExample>();
            }};
}

} // namespace

void BuildPoolSample() {
    auto& camera = SceneObject::Create("camera").Add<Camera>();
    camera.Object().SetLocalPosition({0, 1, -11});
    camera.ClearColor = Theme::Backdrop;

    auto& spawner = SceneObject::Create("spawner").Add<Examples::CubeSpawnerExample>();
    spawner.CubePrefab = Cube();

    SceneObject& canvas = Canvas::AddTo(SceneObject::Create("canvas")).Object();
    Kit::Label(canvas, "hint", Place::TopBand(60, 100, Theme::Margin), "Tap a cube to put it back", Theme::Heading);
    // The button does what the space key does.
    Kit::ChunkyButton(canvas, "take", Place::Bottom({0, 140}, {560, 160}),
                      {.Icon = Icons::Plus(), .Label = "Take a cube"})
        .OnClick(spawner, &Examples::CubeSpawnerExample::Get);
}

} // namespace Orvanel
