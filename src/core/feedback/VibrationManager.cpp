/*
 * Passes every haptic through one gate, which reads the player's setting at each call, so a change
 * counts from the next haptic on.
 */
#include "core/feedback/VibrationManager.h"

#include "core/Registry.h"
#include "platform/base/Log.h"
#include "platform/services/Services.h"

namespace Orvanel {

void VibrationManager::Play(HapticPreset preset, std::string_view logText) const {
    if (!Registry::VibrationEnabled()) {
        return;
    }
    Services::Get().Haptics->Play(preset);
    if (DebugEnabled) {
        Log::Info("{}", logText);
    }
}

} // namespace Orvanel
