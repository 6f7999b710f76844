/*
 * Builds animations that read and write a graphic's colour or alpha through a captured reference
 * to it.
 */
#include "platform/ui/UiAnimate.h"

namespace Orvanel::Animate {

Animation Tint(Graphic& target, Color to, float seconds) {
    return Value(
        target, [&target] { return target.Color(); }, [&target](Color color) { target.SetColor(color); }, to, seconds);
}

Animation Alpha(Graphic& target, float to, float seconds) {
    return Value(
        target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, to, seconds);
}

} // namespace Orvanel::Animate
