#pragma once

#include "core/ButtonFunction.h"
#include "core/ButtonType.h"
#include "core/EconomyCurrency.h"
#include "core/Maps.h"
#include "core/RewardReason.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/services/AnalyticsParameter.h"

namespace Orvanel {

/// The one place from which the game reports what the player does. Each operation knows its events' names, parameters
/// and receivers: the publisher always hears, the backend and the social network once they have started. A report's
/// level is the level number at the time of the call.
class Analytics final : public LastingSingleton<Analytics> {
public:
    static constexpr const char* ObjectName = "Analytics";

    // Set by the scene.
    /// Also logs the reports.
    bool DebugEnabled = false;

    /// Starts counting this run's minutes of play.
    void Init();

    void SendCurrencySpent(EconomyCurrencySpent source, int coins);
    void SendCurrencyEarned(EconomyCurrencyEarned source, int coins);

    void SendMapUnlocked(Maps map);
    void SendMapOpened(Maps map);
    void SendIncrementalButtonClicked(Maps map, ButtonType type);
    void SendPatternSelectClicked(Maps map, ButtonFunction function, int id);
    void SendBuyBackGroundColorClicked(Maps map, int id);
    void SendBuyPatternClicked(Maps map, int id);

    void SendPopUpShowed(Maps map, PopUpType type);
    void SendPopUpRewardedClicked(Maps map, PopUpType type);
    void SendPopUpClosed(Maps map, PopUpType type);
    /// An on-screen offer was claimed.
    void SendButtonRewardedClicked(Maps map, PopUpType type);
    void SendRwSell(int multiplier);

    void SendRewardedShown(std::string_view reasonName);
    /// Also counts the video and saves the count.
    void SendRewardedGiven(RewardReason reason);
    void SendRewardedFailed(RewardReason reason);
    void SendRewardedSkipped(RewardReason reason);

    void SendRateCancel();
    void SendRateSubmit(int rating);
    void SendRestartTapped();

    /// A close report measures from the last open report of either screen, in real time.
    void SendShopOpen();
    void SendShopClose();
    void SendArtHouseOpen();
    void SendArtHouseClose();
    void SendShopItemBuy(std::string_view category, std::string_view item);
    /// With the map's slots before the purchase.
    void SendArtHouseSlotBuyEvent(Maps map, int slotCount);

    void SendStartLevel();
    void SendPassLevel();
    void SendFailLevel();
    void SendEarningsPerSecEvent(int earnings);
    void SendStartStage();
    void SendPassStage(int stage);
    void SendFailStage();

private:
    void OnStart() override { ActivateSocial(); }
    void OnPause(bool paused) override;

    static void ActivateSocial();
    static void SetInit();
    static void OnHideGame(bool /*isGameShown*/) {}

    /// To the social network and the publisher; the parameters go to the publisher only.
    void SendPlainEvent(const std::string& name, const AnalyticsParameters& parameters = {}) const;
    void SendScreenOpen(std::string_view name, std::string_view screen);
    void SendScreenClose(std::string_view name, std::string_view screen) const;
    void SendStage(std::string_view name, int stage) const;
    /// Saves and reports the minutes of play when they have grown.
    void SendTimePassedEvent() const;
    void SendRetryLevelEvent(int retryCount) const;
    static void SendLevelMilestoneEvent(int level);
    void Debug(const std::string& line) const;

    int m_RetryLevelCounter = 0;
    int m_TimeSpentInGame = 0;
    double m_LevelStartTime = 0;
    double m_ShopStartTime = 0;
    double m_GameStartTime = 0;
};

} // namespace Orvanel
