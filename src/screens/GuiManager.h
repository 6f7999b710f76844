#pragma once

#include "core/GameState.h"
#include "core/PopUpType.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Template.h"
#include "screens/CoinCounterLayout.h"

#include <vector>

namespace Orvanel {

class ArtHousePanel;
class GameoverPanel;
class LeaderBoardPanel;
class LevelPassedPanel;
class MainMenuPanel;
class PlayPanel;
class PopUpPanel;
class RateusPanel;
class SettingsPanel;
class ShopPanel;
class SpectatorPanel;

/// Holds every screen and decides which are shown. It sits on the canvas. The play panel and the coin counter are all
/// that a scene must give it; a screen that nothing in the scene opens may be left empty.
class GuiManager final : public SceneSingleton<GuiManager> {
public:
    // Set by the scene.
    Handle<Orvanel::RateusPanel> RateusPanel;
    Handle<Orvanel::MainMenuPanel> MainMenuPanel;
    Handle<Orvanel::LevelPassedPanel> LevelPassedPanel;
    Handle<Orvanel::PlayPanel> PlayPanel;
    Handle<Orvanel::GameoverPanel> GameoverPanel;
    Handle<Orvanel::SettingsPanel> SettingsPanel;
    Handle<SceneObject> SettingsButton;
    /// The parent of the flying coins; it covers the canvas.
    Handle<SceneObject> MoneyPanel;
    Handle<Orvanel::ShopPanel> ShopPanel;
    Handle<Orvanel::ArtHousePanel> ArtHousePanel;
    /// One flying coin, and where it flies to.
    Template MoneyRectTransform;
    Handle<SceneObject> MoneyTargetTransform;
    /// By PopUpType.
    std::vector<Handle<PopUpPanel>> PopUpPanels;
    Handle<Orvanel::LeaderBoardPanel> LeaderBoardPanel;
    Handle<Orvanel::SpectatorPanel> SpectatorPanel;
    Handle<SceneObject> LeaderBoardButton;
    /// The coin counter. It stays in view over the shop and the art house.
    Handle<SceneObject> CoinContainer;
    CoinCounterLayout CoinLayout;
    Handle<SceneObject> ArtHouseButtonAlert;

    /// Raised with true when the screen opens, and with false when it closes.
    Event<bool> OnShopStateChanged;
    Event<bool> OnArtHouseStateChanged;

    /// Shows a pop-up a moment from now, unless it is open by then.
    void OpenPopUpPanel(PopUpType type);
    /// False while the leaderboard or the art house is shown.
    bool CanShowPopUp() const;

    /// Fly coins to the counter: from a point of the 3D scene, and from a place on the play panel.
    void UpdateTotalMoneyAnimation(Vec3 worldPosition);
    void UpdateTotalMoneyAnimationGUI(Vec2 anchoredPosition);
    /// Pulses the badge on the art house's button until the art house is opened.
    void ShowArtHouseAlert();

    void ShopOpenClick() { OpenShop(); }
    void OpenShop();
    void CloseShop();
    void ArtHouseOpenClick() { OpenArtHouse(); }
    void OpenArtHouse();
    void CloseArtHouse();
    /// Does nothing while the leaderboard is switched off.
    void OpenLeaderBoard();
    void CloseLeaderBoard();
    void OnSettingsPressed();
    void OnSettingsCloseClicked();
    /// Hides the state screens and the settings button while a side screen is open.
    void UpdateShop(bool opened);
    /// Lays the top bar out with or without the leaderboard's button.
    void ChangeUIElementsPosition(bool leaderBoard);
    bool LeaderBoardEnable() const { return m_LeaderBoardEnabled; }

    /// Shows the screen of the current game state.
    void RefreshMainUI();
    void OnGameStateChanged(GameState state);
    void OnGameOverRestartClicked();
    void OnLevelPassedClicked();
    /// The game starts by itself, so this has nothing to do.
    void OnMainMenuStartClicked() {}

    /// In canvas units.
    Vec2 CanvasSize() const { return Object().Size(); }
    /// Height over width: of the canvas, and of the screen's pixels.
    float AspectRatio() const { return CanvasSize().y / CanvasSize().x; }
    static float GetAspect();
    static bool isPhoneX();
    static bool isTallScreen();

private:
    void OnStart() override;
    void OnFrame() override;

    void ShowStateScreen(bool shown);
    Routine OpenPopUpAfter(PopUpType type, float delay);

    std::array<RunningRoutine, PopUpTypeCount> m_PopUpOpeners;
    double m_LastRateUsCheckTime = 0;
    bool m_LeaderBoardEnabled = false;
};

} // namespace Orvanel
