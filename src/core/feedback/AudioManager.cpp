/*
 * Plays the success sound through the audio service when the scene has set one.
 */
#include "core/feedback/AudioManager.h"

#include "platform/services/Services.h"

namespace Orvanel {

void AudioManager::PlaySuccessSound() const {
    if (!SuccessSound.empty()) {
        Services::Get().Audio->Play(SuccessSound);
    }
}

} // namespace Orvanel
