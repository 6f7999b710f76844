#pragma once

#include "platform/scene/Component.h"

namespace Orvanel {

class Text;

/// The screen of the state LevelPassed.
class LevelPassedPanel final : public Component {
public:
    // Set by the scene.
    Handle<Text> LevelCompletedText;
    Handle<SceneObject> TapToNextLevelButton;

    /// Names the level just completed and pulses the button.
    void UpdatePanel();
};

} // namespace Orvanel
