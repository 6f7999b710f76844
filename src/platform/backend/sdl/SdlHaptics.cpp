/*
 * Turns haptic presets into a strength and a duration, and plays them on the first device that can
 * rumble. The first Play starts SDL's haptics and searches for the device; later calls reuse the
 * result, even when nothing was found.
 */
#include "platform/backend/sdl/SdlDevices.h"

#include "platform/backend/sdl/SdlSubsystem.h"

#include <optional>

namespace Orvanel {
namespace {

struct Rumble {
    float Strength;
    Uint32 Milliseconds;
};

Rumble RumbleOf(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::Success: return {0.7f, 200};
    case HapticPreset::LightImpact: return {0.3f, 30};
    case HapticPreset::MediumImpact: return {0.6f, 50};
    case HapticPreset::HeavyImpact: return {1.0f, 90};
    // Shares the values below with anything outside the enumeration.
    case HapticPreset::SoftImpact: break;
    }
    return {0.2f, 60};
}

class SdlHaptics final : public Haptics {
public:
    void Play(HapticPreset preset) override {
        if (!m_Subsystem) {
            FindDevice();
        }
        if (m_Device) {
            const Rumble rumble = RumbleOf(preset);
            SDL_HapticRumblePlay(m_Device.get(), rumble.Strength, rumble.Milliseconds);
        }
    }

private:
    void FindDevice() {
        // The optional is filled even when the subsystem fails to start, which is what keeps Play
        // from searching again.
        if (!m_Subsystem.emplace(SDL_INIT_HAPTIC).IsRunning()) {
            return;
        }
        for (int index = 0; index < SDL_NumHaptics() && !m_Device; ++index) {
            m_Device.reset(SDL_HapticOpen(index));
            if (m_Device && SDL_HapticRumbleInit(m_Device.get()) != 0) {
                m_Device.reset();
            }
        }
    }

    std::optional<SdlSubsystem> m_Subsystem;
    // Declared after m_Subsystem and so destroyed before it: the device must close while SDL's
    // haptics still run.
    std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> m_Device{nullptr, SDL_HapticClose};
};

} // namespace

std::unique_ptr<Haptics> MakeSdlHaptics() {
    return std::make_unique<SdlHaptics>();
}

} // namespace Orvanel
