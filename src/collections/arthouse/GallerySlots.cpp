/*
 * Keeps the slot counts of the maps in one stored list and derives the next price from them.
 * Count, Add and NextPrice each parse the list anew through ReadCounts, so no copy in memory can
 * go stale, and Add writes the whole list back.
 */
#include "collections/arthouse/GallerySlots.h"

#include "core/Registry.h"
#include "core/config/Config.h"
#include "platform/base/Strings.h"

namespace Orvanel::GallerySlots {
namespace {

constexpr char Separator = ';';
constexpr int MinCount = 1;
/// By the number of slots that the map already has; the last holds for every later slot.
constexpr std::array BuiltInPrices{1000, 2000, 4000, 8000, 16000, 20000};

std::vector<int> ReadCounts() {
    const std::vector<int> stored = ParseInts(Registry::SoldArtSlotCount(), Separator, 0);
    std::vector<int> counts = stored;
    counts.resize(MapCount);
    for (int& count : counts) {
        count = std::clamp(count, MinCount, MaxCount);
    }
    // Also differs when the stored list is not MapCount long; entries added by the resize start at
    // 0 and are raised to 1.
    if (counts != stored) {
        ReportDamagedPreference(Registry::SoldArtSlotCount.Key);
    }
    return counts;
}

template <typename Prices>
int PriceAt(const Prices& prices, int slotCount) {
    // With the built-in prices, 1 slot reads index 1, 2000, and 5 or more read index 5, 20000.
    return prices[std::min(slotCount, Orvanel::Count(prices) - 1)];
}

} // namespace

int Count(Maps map) {
    return ReadCounts().at(IndexOf(map));
}

void Add(Maps map) {
    std::vector<int> counts = ReadCounts();
    int& count = counts.at(IndexOf(map));
    count = std::min(count + 1, MaxCount);
    Registry::SoldArtSlotCount.Set(JoinTerminated(counts, Separator));
    Registry::Save();
}

int NextPrice(Maps map) {
    const auto& remote = Config::Instance().GetShopUnlockPrices();
    return remote && !remote->empty() ? PriceAt(*remote, Count(map)) : PriceAt(BuiltInPrices, Count(map));
}

} // namespace Orvanel::GallerySlots
