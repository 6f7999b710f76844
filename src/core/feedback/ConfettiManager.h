#pragma once

#include "platform/scene/SceneSingleton.h"

namespace Orvanel {

/// Sets off the scene's confetti, which starts hidden.
class ConfettiManager final : public SceneSingleton<ConfettiManager> {
public:
    // Set by the scene.
    std::vector<Handle<SceneObject>> Confettis;

    /// Shows the objects one after another, each with a haptic.
    void StartConfetti() { StartRoutine(ShowOneByOne()); }
    void ResetConfettis();

private:
    void OnStart() override { ResetConfettis(); }
    Routine ShowOneByOne();
};

} // namespace Orvanel
