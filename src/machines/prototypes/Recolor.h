#pragma once

#include "platform/base/Color.h"

namespace Orvanel {

class SceneObject;

/// Colours an object's mesh, and its trail if it has one. Other objects with the same material keep their colour.
void Recolor(SceneObject& object, Color color);

} // namespace Orvanel
