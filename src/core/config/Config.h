#pragma once

#include "core/Maps.h"
#include "core/config/RemoteRecords.h"
#include "platform/base/Event.h"

namespace Orvanel {

class RemoteValues;

/// The tunables of the remote configuration. It has no defaults of its own: a value that the service did not give is
/// none, and whoever reads it applies theirs. It reads when it is first used and whenever a configuration arrives.
class Config final : public Trackable {
public:
    using IntList = std::optional<std::vector<int>>;

    Config();
    static Config& Instance();
    /// Does nothing: asking for the instance is what starts it.
    void Init() {}

    /// After every reading, also a failed one.
    Event<> OnRemoteConfigInited;
    /// A reading has run to its end.
    bool RemoteConfigInited() const { return m_RemoteConfigInited; }

    /// Reads the keys in their fixed order. A malformed JSON value or merge-price table is logged and ends the reading;
    /// a key that is absent or not reached keeps its earlier value, except for the price lists.
    void ReadConfigValues();
    void OnRemoteConfigLoaded() { ReadConfigValues(); }

    const std::optional<LevelData>& GetLevelData() const { return m_LevelData; }

    // Prices.
    std::optional<Prices> GetPriceData(Maps map) const;
    /// None for the map without pens.
    IntList GetMergePrice(Maps map) const;
    std::optional<int> GetMap1Price() const { return m_Map1Price; }
    std::optional<int> GetMap2Price() const { return m_Map2Price; }
    /// The art house's slot prices.
    const IntList& GetShopUnlockPrices() const { return m_ShopUnlockPrices; }
    const std::optional<UnlockRandomEconomy>& GetUnlockRandomEconomy() const { return m_UnlockRandom; }
    /// Never 0.
    std::optional<float> GetWatchAndRewardCoinMultiplier() const { return m_WatchAndRewardCoinMultiplier; }

    // The machines.
    std::optional<float> GetIncomeMultiplier() const { return m_IncomeMultiplier; }
    std::optional<float> GetIncomePerPen() const { return m_IncomePerPen; }
    /// The brush radius.
    std::optional<float> GetLineWeight(Maps map) const;
    /// The pens that a scale step adds to the allowance, at most 100. A negative count reads as -1.
    std::optional<int> GetPenCount(int scale) const;
    std::optional<int> GetSpecialPenDuration() const { return m_SpecialPenDuration; }
    std::optional<int> GetSpecialPenIncome() const { return m_SpecialPenIncome; }

    // Selling.
    /// The factor on a machine's sell limit.
    std::optional<int> GetSellButtonActivationDelay() const { return m_SellButtonActivationDelay; }
    std::optional<float> GetSellRwButtonDelay() const { return m_SellRwButtonDelay; }
    const IntList& GetRewardedTimers() const { return m_SellRewardedTimers; }

    // Schedules.
    std::optional<bool> GetPopUpEnabled() const { return m_PopUpEnabled; }
    const IntList& GetFirstPopUpTimes() const { return m_FirstPopUpTimes; }
    const IntList& GetPopUpIntervals() const { return m_PopUpIntervals; }
    const IntList& GetFirstPopUpTriggers() const { return m_PopUpTriggers; }
    const IntList& GetPopUpTriggerIntervals() const { return m_PopUpTriggerIntervals; }
    const IntList& GetRateUsSeconds() const { return m_RatingUsSeconds; }
    std::optional<int> GetTransactionEventInterval() const { return m_TransactionEventInterval; }

    // Switches.
    std::optional<bool> GetUseArtHouse() const { return m_UseArtHouse; }
    std::optional<bool> GetUseLeaderboard() const { return m_UseLeaderboard; }
    std::optional<bool> GetGpuFixer() const { return m_GpuFixer; }

    /// True for a number that the reading would take.
    static bool CheckInvalidFloat(float value) { return value >= 0; }
    static bool CheckInvalidInt(int value) { return value >= 0; }
    static bool TryParseNumber(std::string_view text);

private:
    void ReadAll(const RemoteValues& remote);

    std::optional<LevelData> m_LevelData;
    std::optional<UnlockRandomEconomy> m_UnlockRandom;
    std::array<std::optional<Prices>, MapCount> m_Prices;
    std::optional<MergePriceTable> m_MergePrices;
    std::vector<float> m_LineThickness;
    std::vector<int> m_PenCountPerScale;
    IntList m_RatingUsSeconds;
    IntList m_PopUpIntervals;
    IntList m_PopUpTriggers;
    IntList m_PopUpTriggerIntervals;
    IntList m_FirstPopUpTimes;
    IntList m_SellRewardedTimers;
    IntList m_ShopUnlockPrices;
    std::optional<int> m_Map1Price;
    std::optional<int> m_Map2Price;
    std::optional<int> m_SpecialPenDuration;
    std::optional<int> m_SpecialPenIncome;
    std::optional<int> m_SellButtonActivationDelay;
    std::optional<int> m_TransactionEventInterval = 5;
    std::optional<float> m_WatchAndRewardCoinMultiplier;
    std::optional<float> m_IncomeMultiplier;
    std::optional<float> m_IncomePerPen;
    std::optional<float> m_SellRwButtonDelay;
    std::optional<bool> m_UseArtHouse;
    std::optional<bool> m_UseLeaderboard;
    std::optional<bool> m_PopUpEnabled;
    std::optional<bool> m_GpuFixer;
    bool m_RemoteConfigInited = false;
};

} // namespace Orvanel
