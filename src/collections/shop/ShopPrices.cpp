/*
 * Prices a shop tab's random unlock as a base plus a step for each unlock so far. ReadRemoteConfig
 * fills the records that UnlockPrice looks up; until it has run, the built-in defaults apply to
 * all tabs.
 */
#include "collections/shop/ShopPrices.h"

#include "core/config/Config.h"
#include "platform/base/Numbers.h"

namespace Orvanel {
namespace {

ShopUnlockData WithFallbacks(const std::optional<UnlockRandomEconomyItem>& remote) {
    const ShopUnlockData fallback;
    if (!remote) {
        return fallback;
    }
    // The two fields fall back separately: a remote record with only a price of 800 gives 800 and
    // 50.
    return {remote->Price.value_or(fallback.Price), remote->PriceIncrease.value_or(fallback.PriceIncrease)};
}

} // namespace

void ShopPrices::ReadRemoteConfig() {
    const Config& config = Config::Instance();
    const UnlockRandomEconomy economy = config.GetUnlockRandomEconomy().value_or(UnlockRandomEconomy());
    m_DefaultUnlockData = WithFallbacks(economy.Default);
    for (const auto& [tabId, record] : economy.Items) {
        m_UnlockDataCollection[tabId] = WithFallbacks(record);
    }
    m_WatchAndRewardCoinMultiplier = config.GetWatchAndRewardCoinMultiplier().value_or(m_WatchAndRewardCoinMultiplier);
}

int ShopPrices::UnlockPrice(const std::optional<std::string>& tabId, int unlockedCount) const {
    const bool hasRecord = tabId && m_UnlockDataCollection.contains(*tabId);
    const ShopUnlockData& record = hasRecord ? m_UnlockDataCollection.at(*tabId) : m_DefaultUnlockData;
    // With the built-in 600 and 50, three unlocks make it 600 + 3 * 50 = 750.
    return WrappingAdd(record.Price, WrappingMultiply(record.PriceIncrease, unlockedCount));
}

int ShopPrices::WatchAndRewardAmount(int unlockPrice) const {
    return Truncate(static_cast<float>(unlockPrice) / m_WatchAndRewardCoinMultiplier);
}

} // namespace Orvanel
