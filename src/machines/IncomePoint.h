#pragma once

#include "platform/scene/Component.h"

namespace Orvanel {

class WorldText;

/// A marker on a map that answers its machine's income ticks: it flips, and the amount floats up from it.
class IncomePoint final : public Component {
public:
    // Set by the scene.
    /// Shows the amount. Its object's parent is the label that floats.
    Handle<WorldText> EarnText;
    Handle<SceneObject> FlipperTransform;
    /// The ticks with this index are this point's.
    int Index = 0;

    void EarnAnim(int index, int count);

private:
    void OnEnable() override;

    void Flip();
    void Float(int count);
};

} // namespace Orvanel
