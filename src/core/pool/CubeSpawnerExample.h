#pragma once

#include "core/pool/PoolerBase.h"

// How a pool is used: the space key takes a cube out, and pressing a cube puts it back.
namespace Orvanel::Examples {

class CubeSpawnerExample;

/// Needs a BoxCollider on its object.
class CubePrefabExample final : public Component {
public:
    Handle<CubeSpawnerExample> Pooler;

private:
    void OnCreate() override;
    void OnPressed();
};

class CubeSpawnerExample final : public Pool::PoolerBase<CubePrefabExample> {
public:
    // Set by the scene.
    Template CubePrefab;

private:
    void OnStart() override;
    void OnFrame() override;
    void GetSetup(CubePrefabExample& cube) override;
};

} // namespace Orvanel::Examples
