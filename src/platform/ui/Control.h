#pragma once

#include "platform/base/Math.h"
#include "platform/ui/UiElement.h"

#include <string>

namespace Orvanel {

/// What answers the pointer. A press goes to the nearest control at or above the object that was hit, and also to the
/// nearest one that takes drags. Each gets its release, even when it has been hidden meanwhile.
class Control : public UiElement {
public:
    virtual bool Interactable() const { return true; }
    /// The text that stands for the control: its price or value.
    virtual std::string MainText() const { return {}; }

protected:
    Control() { TakesHits = true; }

    virtual bool TakesDrags() const { return false; }
    /// A press that stops a moving control is no click on anything inside it.
    virtual bool IsMoving() const { return false; }

    virtual void OnPress() {}
    /// The pointer moved by this many pixels. Nothing is sent until it has moved far enough to mean it.
    virtual void OnDrag(Vec2 /*pixels*/) {}
    /// The press has turned into a drag of a control further up.
    virtual void OnDraggedAway() {}
    /// A click is a release over the control, by the player, after no drag.
    virtual void OnRelease(bool /*isClick*/) {}
    virtual void OnWheel(Vec2 /*notches*/) {}

private:
    friend class PointerRouter;
};

} // namespace Orvanel
