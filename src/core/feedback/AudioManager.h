#pragma once

#include "platform/scene/SceneSingleton.h"

namespace Orvanel {

class AudioManager final : public SceneSingleton<AudioManager> {
public:
    // Set by the scene.
    /// A sound under assets/; may be empty.
    std::string SuccessSound;

    void PlaySuccessSound() const;
};

} // namespace Orvanel
