#pragma once

#include "platform/ui/Text.h"
#include "platform/ui/draw/UiPainter.h"

namespace Orvanel {

/// Sets a text within the place's bounds and paints it.
void PaintText(UiPainter& painter, const UiPlace& place, const Text& text, const TextStyle& style);

} // namespace Orvanel
