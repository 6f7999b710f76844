#pragma once

#include "platform/services/Audio.h"
#include "platform/services/Haptics.h"
#include "platform/services/Links.h"

#include <memory>

// The services that reach the player's own devices. Each looks for its device when first used, so that the start does
// not wait for it, and does without when there is none.
namespace Orvanel {

/// Plays one sound at a time.
std::unique_ptr<Audio> MakeSdlAudio();
std::unique_ptr<Haptics> MakeSdlHaptics();
std::unique_ptr<Links> MakeSdlLinks();

} // namespace Orvanel
