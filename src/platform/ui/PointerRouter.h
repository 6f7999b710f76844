#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Math.h"

namespace Orvanel {

class Control;

/// Turns the pointer into the presses, drags, releases and wheel turns of controls.
class PointerRouter final {
public:
    /// For the Engine: sends this frame's events.
    static void SendEvents();

private:
    /// The nearest control that takes drags, from this one upwards.
    static Control* DraggableFrom(Control* control);

    void Press(Vec2 pixel);
    void Move(Vec2 pixel);
    void Release(Vec2 pixel);

    Handle<Control> m_Pressed;
    Handle<Control> m_Draggable;
    /// Where the pointer went down or, once it drags, where it was last reported.
    Vec2 m_From{0};
    bool m_IsDragging = false;
    bool m_MayClick = false;
};

} // namespace Orvanel
