#pragma once

#include "platform/ui/Sprite.h"
#include "platform/ui/draw/UiPainter.h"

namespace Orvanel {

/// Paints a sprite over a box: sliced when it has borders, else stretched. An empty one is a plain rectangle.
void PaintSprite(UiPainter& painter, const UiPlace& place, const Sprite& sprite, const Box2& box, Color color,
                 std::span<const Cut> cuts = {});

/// The largest box of the sprite's proportions within `room`, placed by the sprite's pivot.
Box2 FitSprite(const Sprite& sprite, const Box2& room);

} // namespace Orvanel
