/*
 * Holds the table of three shades behind each tone. Surfaces and title bars draw with all or some
 * of the three, while `ColorOf` gives only the middle one.
 */
#include "scenes/kit/Theme.h"

#include "scenes/kit/Shades.h"

namespace Orvanel {

Shades Shades::Of(Tone tone) {
    const auto shades = [](std::uint32_t light, std::uint32_t middle, std::uint32_t dark) {
        return Shades{Color::Hex(light), Color::Hex(middle), Color::Hex(dark)};
    };
    switch (tone) {
    case Tone::Green: return shades(0x7fe35c, 0x43c24a, 0x27903c);
    case Tone::Blue: return shades(0x66c8ff, 0x3a9bf5, 0x2569c4);
    case Tone::Gold: return shades(0xffdf5e, 0xffb627, 0xd47f12);
    case Tone::Orange: return shades(0xffb257, 0xff8833, 0xcc5a1c);
    case Tone::Red: return shades(0xff8489, 0xf64f63, 0xbd2f4d);
    case Tone::Pink: return shades(0xff9fcf, 0xf76bb0, 0xc23f88);
    case Tone::Purple: return shades(0xb18cff, 0x8a5ff0, 0x5f3cbd);
    case Tone::Teal: return shades(0x5ce6d2, 0x22c0b8, 0x14898f);
    case Tone::White: return shades(0xffffff, 0xf1f1fd, 0xb9bade);
    // Grey leaves the switch for the return below, which also catches any value outside the
    // enumeration, so every path returns a colour set.
    case Tone::Grey: break;
    }
    return shades(0xb4b6cf, 0x9c9ebc, 0x737597);
}

Color Theme::ColorOf(Tone tone) {
    return Shades::Of(tone).Middle;
}

} // namespace Orvanel
