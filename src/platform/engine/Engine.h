#pragma once

#include "platform/base/Event.h"
#include "platform/base/Process.h"

#include <cstdint>

namespace Orvanel {

/// One run of the game from launch to quit: it owns the process's state and puts the phases of a frame in order.
/// Drawing and committing the store come after Step and are its owner's.
class Engine final {
public:
    explicit Engine(std::uint32_t seed);
    /// Quits: frees the scene without calling its components, so nothing is written on the way out.
    ~Engine();

    static Engine& Current();

    /// Input, UI pointer events, starts, physics steps, frame updates, animations, routines and delayed calls, end of
    /// frame, destruction.
    void Step(float realSeconds);

    /// The application went to the background, or came back.
    void SetPaused(bool paused);

    /// Holds the game still, as beneath a video: frames only take input and send UI pointer events. A pointer that is
    /// down is released first, in a frame that the game still sees.
    void SetFrozen(bool frozen);

    /// With the frame's real time, before anything else in it, frozen or not.
    Event<float> FrameBegan;

private:
    void StepGame();

    Process m_Process;
    bool m_IsFrozen = false;
    bool m_OwesRelease = false;
};

} // namespace Orvanel
