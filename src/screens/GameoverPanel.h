#pragma once

#include "platform/scene/Component.h"

namespace Orvanel {

/// The screen of the state GameOver.
class GameoverPanel final : public Component {
public:
    // Set by the scene.
    Handle<SceneObject> TapToRestartButton;

    void UpdatePanel() { AnimateTapToRestart(); }
    void AnimateTapToRestart();
};

} // namespace Orvanel
