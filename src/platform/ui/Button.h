#pragma once

#include "platform/ui/Control.h"

namespace Orvanel {

class Text;

/// A control that is pressed, on the whole rectangle of its object. While it is down, the object and its children are
/// drawn a little smaller and darker; their transforms and colours are left to the game.
class Button final : public Control {
public:
    // Set by the scene.
    /// The label that stands for the button; when it is empty or hidden, the first shown one below the button.
    Handle<Text> MainLabel;

    /// The pointer went down on the button while it was interactable.
    Event<> Pressed;
    /// Follows every Pressed, wherever the pointer is by then and also when the button was hidden or switched off.
    Event<> Released;
    /// After Released, when the player let go over the button without dragging and it is still shown and interactable.
    Event<> Clicked;

    bool Interactable() const override { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    std::string MainText() const override;
    void Prepare(UiPlace& place) override;

private:
    void OnPress() override;
    void OnDraggedAway() override { m_LooksDown = false; }
    void OnRelease(bool isClick) override;
    void OnDisable() override;

    bool m_Interactable = true;
    bool m_OwesRelease = false;
    bool m_LooksDown = false;
    /// In real time, so that the button also springs back while the game stands still.
    double m_SpringsBackUntil = 0;
};

} // namespace Orvanel
