#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace Orvanel {

class Button;
class Text;

/// Asks for a rating in stars, thanks the player and hands the rating on. One opening gives at most one submission, and
/// none after a cancel.
class RateusPanel final : public Component {
public:
    // Set by the scene.
    Sprite PressedSprite;
    Sprite UnpressedSprite;
    /// From the lowest rating up; each has its image on its own object.
    std::vector<Handle<Button>> StarButtons;
    Handle<Button> SubmitButton;
    Handle<Text> ThankyouText;
    Handle<Text> EnjoyingText;
    Handle<Text> RateText;

    /// Set it after Open.
    std::function<void(int rating)> OnRatingGiven;

    void Open();
    /// Without a rating or a report.
    void Close();

    void OnStarPressed(const Button& button);
    /// Thanks the player and submits a second later, or at once when pressed again.
    void OnSubmitButtonPressed();
    void OnCancelButtonPressed();

    void ActiveSubmitButton(bool active);
    /// The thanks in place of the two prompt lines.
    void ActivateSubmitTexts(bool active);

private:
    void LightStars(int count);
    void Submit();

    int m_PressedIndex = 0;
    bool m_ActionSubmitted = false;
};

} // namespace Orvanel
