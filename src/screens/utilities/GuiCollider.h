#pragma once

#include "platform/ui/Graphic.h"

namespace Orvanel {

/// A graphic that draws nothing and still stops the pointer on its rectangle.
class GuiCollider final : public Graphic {
public:
    GuiCollider() { TakesHits = true; }
};

} // namespace Orvanel
