#pragma once

#include "platform/ui/UiElement.h"
#include "platform/ui/UiPlace.h"

#include <functional>

namespace Orvanel {

using UiVisitor = std::function<void(UiElement&, const UiPlace&)>;

/// Visits every element that can be seen on the canvases, from back to front. Drawing, hit-testing and inspection all
/// go through here, so they agree on what is where.
void WalkUi(const UiPlace& screen, const UiVisitor& visit);

} // namespace Orvanel
