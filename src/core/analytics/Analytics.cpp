/*
 * Turns what happens in the game into named events for a publisher, an analytics backend and a
 * social network, with attribution tokens for some milestone levels. The public methods build a
 * name and parameters, and the small helpers pass them on; those for the backend and the social
 * network drop an event while their receiver is not initialized. Init must come first, as it
 * records the start from which playing time is counted. Level start, pass and fail share a start
 * time and a retry counter, and many player actions also trigger the playing-time report.
 */
#include "core/analytics/Analytics.h"

#include "core/GameManager.h"
#include "core/Registry.h"
#include "core/analytics/AnalyticsBackendManager.h"
#include "core/levels/Level.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/services/Services.h"

namespace Orvanel {
namespace {

// Must stay in ascending order, because it is looked up by binary search.
constexpr std::array MilestoneLevels = {5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 120, 150};
constexpr float SecondsPerMinute = 60;
// Converts a level number into nominal minutes, four levels to the minute.
constexpr double MinutesPerLevel = 0.25;

int LevelNo() {
    return Registry::CurrentLevelNo();
}

AnalyticsParameter LevelAsText() {
    return {"Level", std::to_string(LevelNo())};
}

// Counts from 1, so that 0 can mean that there is no game manager or no current level.
int CurrentStageNumber() {
    const GameManager* game = GameManager::Instance();
    return game && game->CurrentLevel() ? game->CurrentLevel()->CurrentStageIndex + 1 : 0;
}

// The level goes along as an argument of its own, so callers need not put it among the parameters.
void ToPublisher(std::string_view name, const AnalyticsParameters& parameters = {}) {
    Services::Get().Publisher->SendEvent(name, LevelNo(), parameters);
}

void ToBackend(std::string_view name, const AnalyticsParameters& parameters = {}) {
    // An event sent before the backend is ready is dropped, not queued.
    if (AnalyticsBackendManager::Instance().IsInitialized()) {
        Services::Get().Backend->LogEvent(name, parameters);
    }
}

void ToSocial(std::string_view name, std::optional<float> value = {}, const AnalyticsParameters& parameters = {}) {
    if (SocialSdk& social = *Services::Get().Social; social.IsInitialized()) {
        social.LogAppEvent(name, value, parameters);
    }
}

void ToPublisherAndBackend(std::string_view name, const AnalyticsParameters& parameters = {}) {
    ToPublisher(name, parameters);
    ToBackend(name, parameters);
}

/// The publisher hears of these only together with the social network.
void ToSocialThenPublisher(std::string_view name) {
    // Checked here although ToSocial checks too, because the publisher's copy depends on it.
    if (Services::Get().Social->IsInitialized()) {
        ToSocial(name);
        ToPublisher(name);
    }
}

std::string OnActiveMap(std::string_view source) {
    return fmt::format("{}_Map_{}", source, Registry::ActiveMapIndex());
}

void SendTransaction(std::int64_t amount, std::string_view source) {
    // The balance is read at the time of the call, so it includes a change only if the caller has
    // already stored it.
    Services::Get().Publisher->SendTransaction("money", LevelNo(), amount, Registry::CoinCount(), source);
}

/// A video's event under its reason's own name, and once more under a name shared by all reasons.
void SendVideoEvent(std::string_view reason, std::string_view ownSuffix, std::string_view sharedName) {
    // Default arguments are lost when a function is called through a pointer, which is why empty
    // parameters are passed explicitly. For the reason PopUpFreeMerge and a shown video, each
    // receiver gets rw_PopUpFreeMerge_impression and then rw_ad_impression with that reason as
    // source.
    for (const auto send : {ToPublisher, ToBackend}) {
        send(fmt::format("rw_{}{}", reason, ownSuffix), {});
        send(sharedName, {{"source", std::string(reason)}});
    }
}

} // namespace

void Analytics::Init() {
    m_GameStartTime = Time::Now();
    // The total of earlier runs stays fixed for this run; SendTimePassedEvent adds the minutes
    // since Init to it.
    m_TimeSpentInGame = Registry::TimeSpentInApp();
}

void Analytics::OnPause(bool paused) {
    // Only the return to the foreground counts as an activation.
    if (!paused) {
        ActivateSocial();
    }
}

void Analytics::ActivateSocial() {
    if (SocialSdk& social = *Services::Get().Social; social.IsInitialized()) {
        social.ActivateApp();
    } else {
        // The first activation has to wait for the initialization, so SetInit makes it up as the
        // callback.
        social.Init(SetInit, OnHideGame);
    }
}

void Analytics::SetInit() {
    // The callback may come without success, so the state is asked again before activating.
    if (SocialSdk& social = *Services::Get().Social; social.IsInitialized()) {
        social.ActivateApp();
    }
}

void Analytics::SendCurrencySpent(EconomyCurrencySpent source, int coins) {
    // Widened before the sign is turned, since negating the smallest int would overflow. Spending
    // 250 coins is sent as -250, and the map is added to the source.
    SendTransaction(-std::int64_t{coins}, OnActiveMap(ToString(source)));
    ToBackend("money_spent", {{"count", coins}, {"source", std::string(ToString(source))}});
}

void Analytics::SendCurrencyEarned(EconomyCurrencyEarned source, int coins) {
    const std::string name(ToString(source));
    // Sales from the art house keep their bare name, while other sources get the active map's
    // index, such as a suffix of _Map_1. The backend below receives the name without a map in both
    // cases.
    SendTransaction(coins, source == EconomyCurrencyEarned::SellArtHouse ? name : OnActiveMap(name));
    ToBackend("money_earned", {{"count", coins}, {"source", name}});
}

void Analytics::SendMapUnlocked(Maps map) {
    // The map's name becomes part of the event name, as in map_Kinematics_unlocked, so renaming it
    // in Maps.h would start a new event.
    SendPlainEvent(fmt::format("map_{0}_unlocked", ToString(map)));
}

void Analytics::SendMapOpened(Maps map) {
    SendPlainEvent(fmt::format("map_{0}_opened", ToString(map)));
}

void Analytics::SendIncrementalButtonClicked(Maps map, ButtonType type) {
    SendPlainEvent(fmt::format("map_{0}_{1}_button_clicked", ToString(map), ToString(type)));
    SendTimePassedEvent();
}

void Analytics::SendPatternSelectClicked(Maps map, ButtonFunction function, int id) {
    SendPlainEvent(fmt::format("map_{0}_button_function_{1}_{2}_selected", ToString(map), ToString(function), id));
    SendTimePassedEvent();
}

void Analytics::SendBuyBackGroundColorClicked(Maps map, int id) {
    SendPlainEvent(fmt::format("map_{0}_background_color_{1}_bought", ToString(map), id));
    SendTimePassedEvent();
}

void Analytics::SendBuyPatternClicked(Maps map, int id) {
    SendPlainEvent(fmt::format("map_{0}_pattern_{1}_bought", ToString(map), id));
    SendTimePassedEvent();
}

void Analytics::SendPopUpShowed(Maps map, PopUpType type) {
    SendPlainEvent(fmt::format("pop_up_{0}_showed_map_{1}", ToString(type), ToString(map)));
}

void Analytics::SendPopUpRewardedClicked(Maps map, PopUpType type) {
    SendPlainEvent(fmt::format("pop_up_{0}_watched_map_{1}", ToString(type), ToString(map)));
}

void Analytics::SendPopUpClosed(Maps map, PopUpType type) {
    SendPlainEvent(fmt::format("pop_up_{0}_closed_map_{1}", ToString(type), ToString(map)));
}

void Analytics::SendButtonRewardedClicked(Maps map, PopUpType type) {
    SendPlainEvent(fmt::format("button_{0}_watched_map_{1}", ToString(type), ToString(map)));
}

void Analytics::SendRwSell(int multiplier) {
    SendPlainEvent("sell_art_rw", {{"multiplier", multiplier}});
}

void Analytics::SendRewardedShown(std::string_view reasonName) {
    SendVideoEvent(reasonName, "_impression", "rw_ad_impression");
}

void Analytics::SendRewardedGiven(RewardReason reason) {
    SendVideoEvent(ToString(reason), "_ad_completed", "rw_ad_completed");
    // The counter goes up before the name is built, so the first finished video is
    // rewarded_watched_1. It is saved at once, so that the number carries on in the next run.
    Registry::RewardedWatchedCount.Add(1);
    Registry::Save();
    const std::string name = fmt::format("rewarded_watched_{0}", Registry::RewardedWatchedCount());
    ToSocial(name);
    // Sent directly and not through ToSocialThenPublisher, so the publisher gets it even while the
    // social network is not initialized.
    ToPublisher(name, {{"source", std::string(ToString(reason))}});
}

void Analytics::SendRewardedFailed(RewardReason reason) {
    SendVideoEvent(ToString(reason), "_ad_failed", "rw_ad_failed");
}

void Analytics::SendRewardedSkipped(RewardReason reason) {
    SendVideoEvent(ToString(reason), "_ad_skipped", "rw_ad_skipped");
}

void Analytics::SendRateCancel() {
    ToPublisherAndBackend("rate_us_later_tapped");
}

void Analytics::SendRateSubmit(int rating) {
    ToPublisherAndBackend("rate_us_submitted", {{"star", rating}});
}

void Analytics::SendRestartTapped() {
    ToPublisherAndBackend("ingame_restart_tapped");
}

void Analytics::SendShopOpen() {
    SendScreenOpen("ShopOpen", "Shop");
}

void Analytics::SendShopClose() {
    SendScreenClose("ShopClose", "Shop");
}

void Analytics::SendArtHouseOpen() {
    SendScreenOpen("art_house_open", "ArtHouse");
}

void Analytics::SendArtHouseClose() {
    SendScreenClose("art_house_close", "ArtHouse");
}

void Analytics::SendShopItemBuy(std::string_view category, std::string_view item) {
    const AnalyticsParameter itemName{"Item", std::string(item)};
    const AnalyticsParameter categoryName{"Category", std::string(category)};
    // The level is added for the social network only, because ToPublisher already passes it along.
    ToSocial("ShopBuyItem", {}, {itemName, categoryName, LevelAsText()});
    ToPublisher("ShopBuyItem", {itemName, categoryName});
    Debug(fmt::format("Analytics.SendShopItemBuy:{}", item));
}

void Analytics::SendArtHouseSlotBuyEvent(Maps map, int slotCount) {
    SendPlainEvent(fmt::format("art_house_{0}_slot_bought", ToString(map)), {{"slot", slotCount}});
    SendTimePassedEvent();
}

void Analytics::SendStartLevel() {
    // The publisher hears of the start before the milestone and retry events that belong to the
    // level.
    Services::Get().Publisher->LevelStarted(LevelNo());
    SendLevelMilestoneEvent(LevelNo());
    m_LevelStartTime = Time::Now();
    // Above 0 only when the level has been failed since the last pass.
    if (m_RetryLevelCounter > 0) {
        SendRetryLevelEvent(m_RetryLevelCounter);
    }
    ToBackend("level_started", {{"level", LevelNo()}});
    SendTimePassedEvent();
}

void Analytics::SendPassLevel() {
    // Measured before the receivers are called, so both get the same duration, in seconds since
    // SendStartLevel.
    const AnalyticsParameter duration{"duration", Time::Now() - m_LevelStartTime};
    Services::Get().Publisher->LevelCompleted(LevelNo(), {duration});
    // A pass ends the series of attempts, so the next level starts without a retry event.
    m_RetryLevelCounter = 0;
    ToBackend("level_completed", {{"level", LevelNo()}, duration});
    SendTimePassedEvent();
}

void Analytics::SendFailLevel() {
    ToSocial("FailLevel", {}, {LevelAsText()});
    Services::Get().Publisher->LevelFailed(LevelNo());
    // Only counted here; SendStartLevel reports the number when the level is started again.
    ++m_RetryLevelCounter;
    Debug(fmt::format("Analytics.Send{0}-level: {1}", "FailLevel", LevelNo()));
}

void Analytics::SendEarningsPerSecEvent(int earnings) {
    // The minutes are derived from the level and not from a clock, with halves going to the even
    // number: level 10 gives 2.5 and is sent as 2, level 14 gives 3.5 and is sent as 4.
    ToPublisher("earnings_per_sec", {{"minutes", std::to_string(RoundHalfEven(LevelNo() * MinutesPerLevel))},
                                     {"earnings", std::to_string(earnings)}});
}

void Analytics::SendStartStage() {
    SendStage("StartStage", CurrentStageNumber());
}

// The caller names the stage, while the start and fail events read the current one.
void Analytics::SendPassStage(int stage) {
    SendStage("PassStage", stage);
}

void Analytics::SendFailStage() {
    SendStage("FailStage", CurrentStageNumber());
}

void Analytics::SendPlainEvent(const std::string& name, const AnalyticsParameters& parameters) const {
    // The social network gets the level in place of the parameters, which go to the publisher
    // alone. The backend is not told of these events.
    ToSocial(name, {}, {LevelAsText()});
    ToPublisher(name, parameters);
    Debug(fmt::format("Analytics.Send{0}-level: {1}", name, LevelNo()));
}

void Analytics::SendScreenOpen(std::string_view name, std::string_view screen) {
    // The shop and the art house share this start time, so a close is measured from the latest
    // opening of either.
    m_ShopStartTime = Time::RealNow();
    ToSocial(name, static_cast<float>(m_ShopStartTime));
    ToPublisher(name);
    Debug(fmt::format("Analytics.Send{}Open-startSeconds:{}", screen, m_ShopStartTime));
}

void Analytics::SendScreenClose(std::string_view name, std::string_view screen) const {
    // Needs the matching open event before it, which sets the start time.
    const double duration = Time::RealNow() - m_ShopStartTime;
    ToSocial(name, static_cast<float>(duration));
    ToPublisher(name, {{"duration", duration}});
    Debug(fmt::format("Analytics.Send{}Close-duration:{}", screen, duration));
}

void Analytics::SendStage(std::string_view name, int stage) const {
    // Level 12 and stage 3 give "12-3". Stage events go to the social network only.
    const std::string levelStage = fmt::format("{0}-{1}", LevelNo(), stage);
    ToSocial(name, {}, {{"LevelStage", levelStage}});
    Debug(fmt::format("Analytics.Send{}-levelStage: {}", name, levelStage));
}

void Analytics::SendTimePassedEvent() const {
    // Minutes since Init, with halves going to the even number: 90 seconds give 2, but 30 seconds
    // give 0 and 150 seconds give 2.
    const int minutes = RoundHalfEven(static_cast<float>(Time::Now() - m_GameStartTime) / SecondsPerMinute);
    const int total = SaturatingAdd(minutes, m_TimeSpentInGame);
    // Lets each total through once. With 12 minutes from earlier runs, 130 seconds of play make a
    // total of 14; another call in the same minute finds 14 already stored and ends here. Totals
    // between two calls are skipped, not sent later.
    if (minutes < 1 || total <= Registry::TimeSpentInApp()) {
        return;
    }
    // Stored whether or not the social network is ready, so a total that could not be sent is not
    // tried again.
    Registry::TimeSpentInApp.Set(total);
    Registry::Save();
    ToSocialThenPublisher(fmt::format("time_spent_{0}", total));
}

void Analytics::SendRetryLevelEvent(int retryCount) const {
    ToSocial("RetryLevel", static_cast<float>(retryCount), {{"Level", LevelNo()}, {"RetryCount", retryCount}});
    Debug(fmt::format("Analytics.Send{0}-RetryCount:{1} Level: {2}", "RetryLevel", retryCount, LevelNo()));
}

void Analytics::SendLevelMilestoneEvent(int level) {
    // Other levels are not reported as milestones, even if the settings hold a token for them.
    if (!std::ranges::binary_search(MilestoneLevels, level)) {
        return;
    }
    const auto& tokens = Services::Get().App->Settings().AttributionTokens;
    // A milestone without a token skips the attribution and still goes to the other receivers.
    if (const auto token = tokens.find(level); token != tokens.end()) {
        try {
            Services::Get().Attribution->TrackEvent(token->second);
        } catch (const std::exception&) {
            // The milestone still counts for the other receivers.
        }
    }
    const std::string name = fmt::format("level_started_{0}", level);
    ToBackend(name);
    ToSocialThenPublisher(name);
}

void Analytics::Debug(const std::string& line) const {
    // Callers build the line before this check, so the switch saves the output but not the
    // formatting.
    if (DebugEnabled) {
        Log::Info("{}", line);
    }
}

} // namespace Orvanel
