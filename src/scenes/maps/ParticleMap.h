#pragma once

#include "scenes/maps/MenuCatalog.h"

namespace Orvanel {

class Rotation2DManager;
class SceneObject;
class VirtualCamera;

/// Furnishes the root of the third map with its ground and its machine.
Rotation2DManager& BuildParticleMap(SceneObject& root);

/// Stands `camera` where it sees the pattern of a map whose root is `root`. The machine raises it as the pattern grows.
void AimParticleCamera(VirtualCamera& camera, SceneObject& root);

MenuCatalog ParticleMenuCatalog();

} // namespace Orvanel
