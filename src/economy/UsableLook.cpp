/*
 * Sets whether a button takes presses and how strong its label looks from one flag; the form with
 * a background picks the sprite, then hands over to the other.
 */
#include "economy/UsableLook.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvanel::UsableLook {

namespace {

constexpr float DimmedAlpha = 0.4f;

} // namespace

void Show(Button& button, Text& label, bool usable) {
    button.SetInteractable(usable);
    label.SetAlpha(usable ? 1 : DimmedAlpha);
}

void Show(Button& button, Text& label, Image& background, const std::array<Sprite, 2>& backgrounds, bool usable) {
    background.SetSprite(backgrounds[usable ? 0 : 1]);
    Show(button, label, usable);
}

} // namespace Orvanel::UsableLook
