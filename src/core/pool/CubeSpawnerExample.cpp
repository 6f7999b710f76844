/*
 * Shows both directions of a pool. The spawner sets the pool up when it starts and, on handing out
 * a cube, leaves itself in the cube's Pooler, through which the cube later returns itself.
 */
#include "core/pool/CubeSpawnerExample.h"

#include "platform/graphics/BoxCollider.h"
#include "platform/scene/Input.h"
#include "platform/scene/Random.h"

namespace Orvanel::Examples {
namespace {

constexpr int Capacity = 10;
constexpr int MostStored = 20;
constexpr int LowestLift = -2;
constexpr int HighestLift = 4;

} // namespace

void CubePrefabExample::OnCreate() {
    Object().Get<BoxCollider>()->Pressed.Subscribe(this, &CubePrefabExample::OnPressed);
}

void CubePrefabExample::OnPressed() {
    Pooler->Release(*this);
}

void CubeSpawnerExample::OnStart() {
    InitPool(CubePrefab, Capacity, MostStored, true, nullptr);
}

void CubeSpawnerExample::OnFrame() {
    if (Input::KeyPressed(Key::Space)) {
        Get();
    }
}

void CubeSpawnerExample::GetSetup(CubePrefabExample& cube) {
    PoolerBase::GetSetup(cube);
    // OnPressed goes through this handle, so it has to be set by the time the cube can be pressed.
    cube.Pooler = this;
    // The upper bound is exclusive, hence the + 1: the lift is a whole number from -2 to 4.
    const auto lift = static_cast<float>(Random::Range(LowestLift, HighestLift + 1));
    // Counts from where the cube already is, so the lifts of a reused cube add up: 3 and then -2
    // leave it 1 higher.
    cube.Object().SetPosition(cube.Object().Position() + Axis::Up * lift);
}

} // namespace Orvanel::Examples
