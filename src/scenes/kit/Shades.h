#pragma once

#include "scenes/kit/Theme.h"

namespace Orvanel {

/// The colours that one tone is drawn with.
struct Shades {
    Color Light;
    Color Middle;
    /// The lip under a face.
    Color Dark;

    static Shades Of(Tone tone);
};

} // namespace Orvanel
