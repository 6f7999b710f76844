/*
 * Fills the tunables from the publisher's remote configuration and answers lookups by map or
 * scale. The constructor subscribes first and then reads at once if the publisher is already
 * alive, and each later ConfigurationLoaded runs the same ReadConfigValues. That wraps the
 * service's configuration in a RemoteValues, which ReadAll works through key by key, and then
 * raises OnRemoteConfigInited. The lookups share EntryOf, which turns an index outside a list into
 * none.
 */
#include "core/config/Config.h"

#include "core/config/RemoteParsers.h"
#include "core/config/RemoteValues.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Process.h"
#include "platform/base/Strings.h"
#include "platform/services/Services.h"

namespace Orvanel {
namespace {

// What an unreadable entry of each list stands for.
constexpr int Never = 9999999;
constexpr int FallbackSellTimer = 5;
constexpr int FallbackSlotPrice = 5000;

// Returns a copy, so the result stays valid when a later reading replaces the table.
template <typename Table>
std::optional<typename Table::value_type> EntryOf(const Table& table, int index) {
    return HasIndex(table, index) ? std::optional(table[index]) : std::nullopt;
}

} // namespace

Config::Config() {
    PublisherService& publisher = *Services::Get().Publisher;
    publisher.ConfigurationLoaded.Subscribe(this, &Config::OnRemoteConfigLoaded);
    if (publisher.IsAlive()) {
        ReadConfigValues();
    }
}

Config& Config::Instance() {
    return ProcessState<Config>();
}

void Config::ReadConfigValues() {
    try {
        const RemoteConfiguration* service = Services::Get().Publisher->Configuration();
        if (!service) {
            // Thrown so that an absent configuration takes the same path as a malformed one: it is
            // logged below and the event is still raised.
            throw std::runtime_error("The service has no remote configuration.");
        }
        ReadAll(RemoteValues(*service));
        // Reached only when ReadAll did not throw. Nothing here sets it back, so after one
        // complete reading it stays true even if a later one fails.
        m_RemoteConfigInited = true;
    } catch (const std::exception& failure) {
        Log::Error("Config ReadConfigValues General with exception: {0} --- innerexception: {1}", failure.what(), "");
    }
    // Stands after the catch, so a subscriber may find a mix of new values and earlier ones.
    OnRemoteConfigInited.Raise();
}

void Config::ReadAll(const RemoteValues& remote) {
    using namespace RemoteParsers;

    remote.ReadText("levelConfig", m_LevelData, ParseLevelConfig);
    // The parser gets the member itself instead of returning a value, because a JSON null must
    // change the economy even though the parser then throws.
    if (const std::optional<std::string> text = remote.Text("newUnlockRandom")) {
        ParseUnlockRandom(*text, m_UnlockRandom);
    }
    // Cleared so that a list whose key has gone becomes none. A throw in one of the two readings
    // above comes before this line and leaves the old prices standing.
    m_Prices = {};
    remote.ReadText("v1.3_map0PriceList", m_Prices[0], ParsePriceData);
    remote.ReadIntList("v1.4_popUpIntervals", m_PopUpIntervals, Never);
    remote.ReadIntList("v1.4_popUpTriggers", m_PopUpTriggers, Never);
    remote.ReadIntList("v1.4_popUpTriggersIntervals", m_PopUpTriggerIntervals, Never);
    remote.ReadIntList("v1.4_firstPopUpTimes", m_FirstPopUpTimes, Never);
    remote.ReadIntList("v1.4_sellRewardedTimers", m_SellRewardedTimers, FallbackSellTimer);
    remote.ReadIntList("v1.5_shopUnlockPrices", m_ShopUnlockPrices, FallbackSlotPrice);
    // A throw skips all keys further down, so the order decides what a malformed value costs. Bad
    // merge prices leave maps 1 and 2 with no prices, as those were cleared above, while
    // m_LineThickness keeps its earlier value.
    remote.ReadText("v1.3_mergePrices", m_MergePrices, ParseMergePrices);
    remote.ReadText("v1.3_map1PriceList", m_Prices[1], ParsePriceData);
    remote.ReadText("v1.3_map2PriceList", m_Prices[2], ParsePriceData);
    remote.ReadText("v1.3_lineThickness", m_LineThickness, ParseLineThickness);
    remote.ReadFloat("v1.4_sellRwButtonDelay", m_SellRwButtonDelay);
    remote.ReadSwitch("v1.7_useGpuFixer", m_GpuFixer);
    remote.ReadBool("v1.5_useArtHouseButton", m_UseArtHouse);
    remote.ReadBool("v1.5_useLeaderboard", m_UseLeaderboard);
    remote.ReadInt("v1.4_specialPenIncome", m_SpecialPenIncome);
    remote.ReadInt("v1.4_specialPenDuration", m_SpecialPenDuration);
    remote.ReadInt("v1.4_sellButtonActivationDelay", m_SellButtonActivationDelay);
    remote.ReadBool("v1.3_popUpEnabled", m_PopUpEnabled);
    remote.ReadText("v1.3_penCountPerScale", m_PenCountPerScale, ParsePenCount);
    remote.ReadFloat("v1.3_incomeMultiplier", m_IncomeMultiplier);
    remote.ReadFloat("v1.3_incomePerPen", m_IncomePerPen);
    remote.ReadDivisor("watchAndRewardCoinMultiplier", m_WatchAndRewardCoinMultiplier);
    remote.ReadInt("v1.3_map1Price", m_Map1Price);
    remote.ReadInt("v1.3_map2Price", m_Map2Price);
    remote.ReadText("rateUsSeconds", m_RatingUsSeconds, ParseRateusSeconds);
}

std::optional<Prices> Config::GetPriceData(Maps map) const {
    // The entries are optional themselves, so EntryOf gives an optional within an optional.
    // Flattening it makes a map outside the array look the same as one without a price list.
    return EntryOf(m_Prices, IndexOf(map)).value_or(std::nullopt);
}

Config::IntList Config::GetMergePrice(Maps map) const {
    return m_MergePrices ? EntryOf(*m_MergePrices, IndexOf(map)) : std::nullopt;
}

std::optional<float> Config::GetLineWeight(Maps map) const {
    return EntryOf(m_LineThickness, IndexOf(map));
}

std::optional<int> Config::GetPenCount(int scale) const {
    // The scale is a zero-based position: with counts 5 and 10, scale 1 gives 10 and scale 2 gives
    // none.
    return EntryOf(m_PenCountPerScale, scale);
}

bool Config::TryParseNumber(std::string_view text) {
    return ParseInt(text).has_value();
}

} // namespace Orvanel
