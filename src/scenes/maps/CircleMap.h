#pragma once

#include "machines/circle/CircleRig.h"
#include "platform/graphics/Material.h"
#include "scenes/maps/MenuCatalog.h"

namespace Orvanel {

class RotationManager;

/// Furnishes the root of the first map with its ground and its machine.
RotationManager& BuildCircleMap(SceneObject& root);

/// Builds every step's circles and canvas under `parent`, without ground, pens or income points.
CircleRig BuildCircleRig(SceneObject& parent);

/// Adds the ground that such a rig stands on, and returns its material.
MaterialPtr AddCircleGround(SceneObject& parent);

/// Makes `camera` follow `target` so that a rig standing there fills the view at step 0.
void AimCircleCamera(VirtualCamera& camera, SceneObject& target);

MenuCatalog CircleMenuCatalog();

} // namespace Orvanel
