#pragma once

#include <SDL.h>

namespace Orvanel {

/// Keeps one of SDL's subsystems running, if the machine has it.
class SdlSubsystem final {
public:
    explicit SdlSubsystem(Uint32 flag) : m_Flag(flag), m_Running(SDL_InitSubSystem(flag) == 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        if (m_Running) {
            SDL_QuitSubSystem(m_Flag);
        }
    }

    bool IsRunning() const { return m_Running; }

private:
    Uint32 m_Flag;
    bool m_Running;
};

} // namespace Orvanel
