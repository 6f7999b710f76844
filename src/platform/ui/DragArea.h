#pragma once

#include "platform/ui/Control.h"

namespace Orvanel {

/// An invisible rectangle that reports what the pointer does on it.
class DragArea final : public Control {
public:
    Event<> PointerDown;
    /// The pointer's movement since the last report, in screen pixels with y up.
    Event<Vec2> Dragged;
    /// Follows every PointerDown.
    Event<> PointerUp;

private:
    bool TakesDrags() const override { return true; }
    void OnPress() override { PointerDown.Raise(); }
    void OnDrag(Vec2 pixels) override { Dragged.Raise(pixels); }
    void OnRelease(bool /*isClick*/) override { PointerUp.Raise(); }
};

} // namespace Orvanel
