#pragma once

#include "platform/base/Color.h"

namespace Orvanel {

class SceneObject;

/// The measures of one scale step's ring and wheel.
struct CircleGearing {
    float RingRadius = 0;
    float WheelRadius = 0;
    int RingTeeth = 0;
    Color RingColor;
};

/// Gives an object the look of the toothed ring. The ring straddles its radius, so income points stand on it.
void AddRingModel(SceneObject& ring, const CircleGearing& gearing);

/// Gives an object the look of the wheel: a toothed rim around a clear pane, with a thin track for the pens.
void AddWheelModel(SceneObject& wheel, const CircleGearing& gearing);

} // namespace Orvanel
