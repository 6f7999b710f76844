#pragma once

#include "platform/scene/Component.h"

namespace Orvanel {

class PaintCanvas;
class Text;

/// Shows a money figure that grows, and sells the Lorenz drawing for a fixed sum.
class LorenzUIController final : public Component {
public:
    // Set by the scene.
    Handle<Text> MoneyText;
    Handle<PaintCanvas> Ground;
    float DefaultMoneyText = 0.5f;

    void Sell();

private:
    void OnFrame() override;
};

} // namespace Orvanel
