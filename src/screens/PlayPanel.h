#pragma once

#include "platform/scene/Component.h"

namespace Orvanel {

class Text;
class UpgradePanel;

/// The screen of the state Playing. It keeps the coin counter and the level current, decides when the art house's
/// button shows, and holds the upgrade panel.
class PlayPanel final : public Component {
public:
    // Set by the scene.
    Handle<Text> LevelText;
    Handle<Text> MoneyText;
    Handle<Orvanel::UpgradePanel> UpgradePanel;
    Handle<SceneObject> MoneyIcon;
    /// Opens the art house; empty in a scene without one.
    Handle<SceneObject> ArtButton;

    /// Shows the coins and the level, and bumps the coin icon.
    void UpdatePanel();
    /// Shows the coins, also while this screen is hidden, and the art button if there is something to see.
    void UpdateCoins();
    void CloseArtHouseButton();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void ShowCoins();
    void RefreshArtButton(bool mayShow);

    bool m_RewardedReady = false;
};

} // namespace Orvanel
