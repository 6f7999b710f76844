#pragma once

#include "machines/arms/ArmChain.h"
#include "platform/graphics/Material.h"
#include "scenes/maps/MenuCatalog.h"

namespace Orvanel {

class KinematicsManager;
class VirtualCamera;

/// Furnishes the root of the second map with its ground and its machine.
KinematicsManager& BuildArmMap(SceneObject& root);

/// Builds the arms, canvases and income points of every arm count under `parent`, without ground or pens.
ArmChain BuildArmChain(SceneObject& parent);

/// Adds the ground that such a chain stands on, and returns its material.
MaterialPtr AddArmGround(SceneObject& parent);

/// Makes `camera` follow `target` so that one turning arm standing there fills the view.
void AimArmCamera(VirtualCamera& camera, SceneObject& target);

MenuCatalog ArmMenuCatalog();

} // namespace Orvanel
