/*
 * Turns each frame's pointer state into calls on controls. A press remembers up to two: the
 * control that was hit and the nearest one upwards that takes drags. Movement goes to the second
 * once it passes a threshold, which also rules out a click, and release lets go of both.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/base/Process.h"
#include "platform/scene/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/UiQuery.h"

#include <utility>

namespace Orvanel {
namespace {

/// Canvas units that a finger may wobble without dragging.
constexpr float DragThreshold = 20;

} // namespace

void PointerRouter::SendEvents() {
    // Refits the canvases, so that this frame's game code measures them on the screen as it is now.
    Canvas::BackToFront();

    PointerRouter& router = ProcessState<PointerRouter>();
    const Vec2 pixel = Input::PointerPosition();
    if (Input::PointerPressed()) {
        router.Press(pixel);
    } else if (Input::PointerHeld()) {
        router.Move(pixel);
    } else if (Input::PointerReleased()) {
        // The last stretch of movement may still start a drag, so it has to count before the click
        // is decided.
        router.Move(pixel);
        router.Release(pixel);
    } else if (Input::Wheel() != Vec2(0)) {
        if (Control* control = DraggableFrom(UiQuery::ControlAt(pixel))) {
            control->OnWheel(Input::Wheel());
        }
    }
}

Control* PointerRouter::DraggableFrom(Control* control) {
    while (control && !control->TakesDrags()) {
        const SceneObject* parent = control->Object().Parent();
        control = parent ? parent->GetInParents<Control>() : nullptr;
    }
    return control;
}

void PointerRouter::Press(Vec2 pixel) {
    Control* control = UiQuery::ControlAt(pixel);
    m_Draggable = DraggableFrom(control);
    // A control that takes drags itself is kept only as the draggable, or it would get OnPress and
    // OnRelease twice.
    m_Pressed = control == m_Draggable.Get() ? nullptr : control;
    m_From = pixel;
    m_IsDragging = false;
    // A press that catches a moving view only stops it. This is asked before OnPress, which may
    // end the movement.
    m_MayClick = !(m_Draggable && m_Draggable->IsMoving());
    if (m_Draggable) {
        m_Draggable->OnPress();
    }
    if (m_Pressed) {
        m_Pressed->OnPress();
    }
}

void PointerRouter::Move(Vec2 pixel) {
    if (!m_Draggable || !m_Draggable->IsEnabled() || pixel == m_From) {
        return;
    }
    if (!m_IsDragging) {
        if (glm::distance(pixel, m_From) < DragThreshold * Canvas::PixelsPerUnit()) {
            return;
        }
        m_IsDragging = true;
        m_MayClick = false;
        if (m_Pressed) {
            m_Pressed->OnDraggedAway();
        }
    }
    // The exchange yields the previous position, so the first drag also covers the distance
    // travelled below the threshold.
    m_Draggable->OnDrag(pixel - std::exchange(m_From, pixel));
}

void PointerRouter::Release(Vec2 pixel) {
    // Both handles are emptied before any callback runs, so the router holds no press by then.
    const Handle<Control> pressed = std::exchange(m_Pressed, {});
    if (const Handle<Control> draggable = std::exchange(m_Draggable, {})) {
        draggable->OnRelease(false);
    }
    if (pressed) {
        pressed->OnRelease(m_MayClick && !Input::PointerCancelled() && UiQuery::ControlAt(pixel) == pressed.Get());
    }
}

} // namespace Orvanel
