#pragma once

#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/ui/Sprite.h"

namespace Orvanel {

/// Photographs a model from the front, a little from above and aside, so that it fills a square with a clear ground.
/// Empty without a graphics device.
Sprite DrawModelIcon(const MeshPtr& mesh, MaterialPtr material);

} // namespace Orvanel
