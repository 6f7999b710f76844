#pragma once

#include "platform/base/Color.h"

namespace Orvanel {

class SceneObject;

/// From an arm's pivot to the joint of the next.
inline constexpr float ArmLength = 10;

/// Adds the foot on which the first arm turns.
void AddArmBaseModel(SceneObject& parent);

/// Adds an arm's bar, hub and shadow to its pivot, which stands `pivotHeight` above the ground. Neighbours in the chain
/// lie at different heights, so that they can cross. Returns the bar.
SceneObject& AddArmModel(SceneObject& pivot, float pivotHeight, int index, Color color);

} // namespace Orvanel
