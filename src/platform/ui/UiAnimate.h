#pragma once

#include "platform/animation/Animate.h"
#include "platform/ui/Graphic.h"

namespace Orvanel::Animate {

// The target of these is the graphic, not its object: stop them with `Animate::Kill(graphic)`.

Animation Tint(Graphic& target, Color to, float seconds);
Animation Alpha(Graphic& target, float to, float seconds);

} // namespace Orvanel::Animate
