#pragma once

#include "platform/animation/Animation.h"

namespace Orvanel {

class Text;
class VirtualCamera;

// Each animates from the present value to the end value; the caller sets easing and loops.
namespace AnimationShortcuts {
Animation DoFontSize(Text& label, float endValue, float duration);
/// Runs in real time, so that it can reach and leave a scale of 0.
Animation DOTimeScale(float endValue, float duration);
} // namespace AnimationShortcuts

namespace CameraLensShortcuts {
Animation DOFieldOfView(VirtualCamera& camera, float endValue, float duration);
} // namespace CameraLensShortcuts

} // namespace Orvanel
