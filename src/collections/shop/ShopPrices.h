#pragma once

#include <map>
#include <optional>
#include <string>

namespace Orvanel {

/// The price of a tab's first random unlock, and what each unlock adds to it.
struct ShopUnlockData {
    int Price = 600;
    int PriceIncrease = 50;
};

/// What the shop's random unlock costs in each tab, as the remote configuration has it.
class ShopPrices final {
public:
    void ReadRemoteConfig();

    /// The price in a tab that has had this many unlocks. A tab without a record of its own takes the default.
    int UnlockPrice(const std::optional<std::string>& tabId, int unlockedCount) const;
    /// The share of an unlock price that a video would pay.
    int WatchAndRewardAmount(int unlockPrice) const;

private:
    ShopUnlockData m_DefaultUnlockData;
    std::map<std::string, ShopUnlockData> m_UnlockDataCollection;
    float m_WatchAndRewardCoinMultiplier = 2;
};

} // namespace Orvanel
