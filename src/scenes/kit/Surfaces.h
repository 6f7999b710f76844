#pragma once

#include "platform/ui/Sprite.h"
#include "scenes/kit/Theme.h"

/// The backgrounds that the kit is made of. All but the round ones are sliced and fit any rectangle.

namespace Orvanel::Surfaces {

/// How much of a button's height lies below its face: the lip and the shadow.
inline constexpr float ButtonLip = 18;
inline constexpr float HeaderLip = 12;

Sprite Button(Tone tone);
/// The background of a button that cannot be used.
inline Sprite InactiveButton() {
    return Button(Tone::Grey);
}
Sprite RoundButton(Tone tone);
/// The coloured top of a card: round above, square below.
Sprite Header(Tone tone);

// These are white, to be tinted.

/// With a lip and a shadow.
Sprite Card();
Sprite Rounded(float radius = Theme::CornerRadius);
/// Round at both ends, up to a height of 160; in a square, a disc.
Sprite Pill();
/// Only a rim: the mark of a selection.
Sprite Frame(float radius = Theme::CornerRadius, float thickness = 10);
Sprite Disc();

} // namespace Orvanel::Surfaces
