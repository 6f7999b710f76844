#pragma once

#include "platform/backend/sdl/WindowEvent.h"

#include <deque>

namespace Orvanel {

/// Hands the window's events to Dear ImGui. That looks at the buttons once a frame, so a click or a keystroke shorter
/// than a frame is spread over two.
class ImGuiInput final {
public:
    /// Needs the ImGui context.
    ImGuiInput();

    /// True when the event is ImGui's alone: a press on one of its windows, or typing into one of its fields.
    bool Take(const WindowEvent& event);
    /// Call it before each ImGui frame.
    void Feed();

private:
    std::deque<WindowEvent> m_Queue;
};

} // namespace Orvanel
