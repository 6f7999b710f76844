#pragma once

#include "platform/base/Math.h"

#include <string>

namespace Orvanel {

/// Something that the player or the system did to the window.
struct WindowEvent {
    enum class Kind {
        PointerMoved,
        PointerPressed,
        PointerReleased,
        WheelTurned,
        KeyPressed,
        KeyReleased,
        TextTyped,
        FocusLost,
        Paused,
        Resumed,
        Quit
    };

    Kind What;
    /// The pointer's position in the game's viewport, or the wheel's notches.
    Vec2 Value{0};
    /// The key's name ("S", "Space", "Left"), or the typed text.
    std::string Text;
};

} // namespace Orvanel
