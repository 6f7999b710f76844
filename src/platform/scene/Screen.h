#pragma once

#include "platform/base/Math.h"
#include "platform/base/Process.h"

namespace Orvanel {

/// The game's portrait viewport. The window keeps it current.
struct Screen {
    static Screen& Current() { return ProcessState<Screen>(); }

    Vec2 Size() const { return {static_cast<float>(Width), static_cast<float>(Height)}; }

    /// In pixels.
    int Width = 540;
    int Height = 960;
    float DotsPerInch = 96;
};

} // namespace Orvanel
