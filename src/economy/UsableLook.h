#pragma once

#include "platform/ui/Sprite.h"

#include <array>

namespace Orvanel {

class Button;
class Image;
class Text;

/// How a paid button shows whether the player can use it now, alike on every screen: its label at full strength or
/// dimmed. A button that cannot be used ignores presses.
namespace UsableLook {

void Show(Button& button, Text& label, bool usable);
/// Also gives the button the first of its two backgrounds, or, when it cannot be used, the second.
void Show(Button& button, Text& label, Image& background, const std::array<Sprite, 2>& backgrounds, bool usable);

} // namespace UsableLook

} // namespace Orvanel
