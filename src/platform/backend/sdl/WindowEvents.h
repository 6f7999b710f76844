#pragma once

#include "platform/backend/sdl/WindowEvent.h"

#include <vector>

namespace Orvanel {

class Window;

/// Takes what has happened since the last call. SIGINT and SIGTERM arrive as `Quit`.
std::vector<WindowEvent> TakeWindowEvents(const Window& window, bool touchesMovePointer);

/// Sleeps until there is something to take, or a short while has passed.
void AwaitWindowEvent();

/// Whether a keyboard has a key of that name, in any case.
bool IsKeyName(const std::string& name);

} // namespace Orvanel
