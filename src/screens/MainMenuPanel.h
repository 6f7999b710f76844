#pragma once

#include "platform/scene/Component.h"

namespace Orvanel {

class Image;
class Text;

enum class MainMenuType { TapToStart, HoldMove };

/// The title screen: coins, level and a looping hint on how to start.
class MainMenuPanel final : public Component {
public:
    // Set by the scene.
    Orvanel::MainMenuType MainMenuType = Orvanel::MainMenuType::TapToStart;
    Handle<Text> TapToStartText;
    Handle<Image> HoldMoveHand;
    Handle<SceneObject> HoldMoveContainer;
    Handle<Text> LevelText;
    Handle<Text> MoneyText;

    /// Shows the hint of this menu's type and starts its loop.
    void AnimateStart();
    void RefreshUI();

private:
    void OnEnable() override;
};

} // namespace Orvanel
