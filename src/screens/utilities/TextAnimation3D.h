#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Orvanel {

class WorldText;

/// A text in the 3D scene that rises for a second, turned to be read from the main camera, and then removes itself.
class TextAnimation3D final : public Component {
public:
    // Set by the scene.
    Handle<WorldText> Text;

    /// Shows the text `upMultiplier` above where the object stands, and lets it rise by `yMove` from there.
    void Load(std::string text, float upMultiplier, float yMove);
    /// Destroys the object.
    void Clear();

private:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace Orvanel
