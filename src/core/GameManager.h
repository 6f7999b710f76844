#pragma once

#include "core/GameState.h"
#include "core/Maps.h"
#include "core/RewardedVideos.h"
#include "core/debug/ResolutionPreset.h"
#include "core/levels/LevelTemplates.h"
#include "core/utilities/Styles.h"
#include "platform/scene/SceneSingleton.h"

#include <array>
#include <memory>

namespace Orvanel {

class ButtonPrices;
class Camera;
class DrawTypeUI;
class KinematicsManager;
class Level;
class Machine;
class RewardedSellButton;
class Rotation2DManager;
class RotationManager;
struct ShopItem;

/// The play scene's coordinator. It owns the game state, the coin balance, the 15-second level clock and the rewarded
/// videos, and it is the way to the three machines.
class GameManager final : public SceneSingleton<GameManager> {
public:
    // Set by the scene.
    Orvanel::LevelInfo LevelInfo;
    Orvanel::GameplayStyles GameplayStyles;
    Handle<Orvanel::RotationManager> RotationManager;
    Handle<Orvanel::KinematicsManager> KinematicsManager;
    Handle<Orvanel::Rotation2DManager> Rotation2DManager;
    /// The built-in price table.
    std::shared_ptr<const Orvanel::ButtonPrices> ButtonPrices;
    /// The root of each map; only the active map's is shown.
    std::array<Handle<SceneObject>, MapCount> Maps;
    /// A video counts as ready whatever the ad mediation says.
    bool SimulatedRewardVideoReady = false;

    Handle<Camera> MainCamera;
    /// True while an upgrade, sell or menu button is held: that press does not speed the machine up.
    bool ButtonDown = false;
    /// Whoever last asked for a multiplied sale, or for a menu item's video, and gets it when the video ends.
    Handle<RewardedSellButton> RewardedSellArtButton;
    Handle<Orvanel::DrawTypeUI> DrawTypeUI;
    /// The accessory unlocked last; the shop's inventory owns it.
    ShopItem* LastReceivedGift = nullptr;

    /// On every assignment of the state, changed or not.
    Event<Orvanel::GameState> GameStateChanged;
    /// On every coin update, before the hub's UpdateCoinEvent.
    Event<> OnCoinUpdated;
    Event<> LevelLoaded;
    Event<> OnKeyUpdated;

    /// None in a scene without that map.
    Machine* MachineOf(Orvanel::Maps map) const;
    Machine* ActiveMachine() const;

    int CoinCount() const { return m_CoinCount; }
    /// Sets the balance, saves it if asked to and refreshes every coin display.
    void UpdateCoins(int coins, bool updateRegistry);
    /// Adds a signed amount. Nothing at all happens when the balance cannot take it.
    void UpdateCoinsDiff(int coinDiff, bool updateRegistry);
    /// Whether the balance would stay between 0 and the largest integer.
    bool CanTake(int coinDiff) const;
    /// The short form of coins and prices: 999, 1.23K, 12.3K, 123K, 1.23M.
    static std::string FormatNumber(int num);

    /// Buttons offer a video only while this holds.
    bool RewardedReady() const { return IsRewardedVideoReady(); }
    bool IsRewardedVideoReady() const { return SimulatedRewardVideoReady || m_Videos.IsAvailable(); }
    /// Does nothing unless a video is ready. A finished video grants what the reason names.
    void PlayRewardedVideo(RewardReason reason);

    Orvanel::GameState GameState() const { return m_GameState; }
    /// Reports the state and announces it.
    void SetGameState(Orvanel::GameState state);
    /// Passes the level in play, goes on after a passed one, or tries a failed one again.
    void ProgressGame();
    void GameOver();
    void Restart();

    Level* CurrentLevel() const { return m_CurrentLevel; }
    /// Lists the level templates again, in the remote order if there is one.
    void LoadLevels();
    /// Shows a level: from the template at the preferred index if there is one, else from the level's own.
    void GoTo(int levelNumber, int preferredLevelIndex);
    int GetLevelIndex(int levelNumber) { return m_Levels.GetLevelIndex(levelNumber); }

    static Orvanel::ResolutionPreset ResolutionPreset();
    /// Also resizes the window.
    static void SetResolutionPreset(Orvanel::ResolutionPreset preset);
    static void SetResolution(int width, int height);
    /// Steps through the sizes of store screenshots. Taking the picture is left to an outside tool.
    Routine TakeScreenShots(bool portrait);
    void SetAndTakeScreenShot(int /*width*/, int /*height*/, bool /*portrait*/) {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void ReadRemoteConfig();
    void OnRemoteConfigReady();
    void AdvanceLevelClock();
    void GoToSavedLevel();
    Routine RestartRoutine();

    RewardedVideos m_Videos;
    LevelTemplates m_Levels;
    Handle<Level> m_CurrentLevel;
    Orvanel::GameState m_GameState = Orvanel::GameState::Playing;
    int m_CoinCount = 0;
    double m_LevelTimer = 0;
    int m_ScreenShotIndex = 0;
    bool m_FirstUpdate = true;
};

} // namespace Orvanel
