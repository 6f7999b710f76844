#pragma once

#include "platform/graphics/Lens.h"
#include "platform/graphics/Material.h"
#include "platform/scene/Template.h"

/// The pieces that every map is built from.
namespace Orvanel::MapParts {

/// A pen that stands on its tip, at its object's origin. It is `height` tall and about a fifth of that wide, and
/// paints a line of twice `brushRadius`.
Template Pen(float height, float brushRadius);

/// An income point. At scale 1 its coin is 0.6 wide and its amounts are about as tall; scale the object to suit.
Template IncomeMarker();

/// Adds a square table top at height 0, on the layer that photos see. Returns its material, whose colour is the map's
/// background.
MaterialPtr AddGround(SceneObject& parent, float size, Color color);

/// A lens that keeps its picture between the play screen's top bar and its buttons.
Lens PlayLens(float fieldOfView);

} // namespace Orvanel::MapParts
