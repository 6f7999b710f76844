/*
 * Settles once, at construction, which prices a button uses, and then answers price queries by
 * level. Remote prices come first, then the built-in list; a query on an empty list goes to the
 * built-in rule and at last to a fixed price.
 */
#include "economy/PriceList.h"

#include "core/config/Config.h"
#include "economy/ButtonPrices.h"
#include "platform/base/Numbers.h"

namespace Orvanel {

namespace {

constexpr int UnlistedPenPrice = 10000;
constexpr int UnlistedIncomePrice = 24000;

std::optional<std::vector<int>> GroupOf(const Prices& prices, ButtonType type) {
    switch (type) {
    case ButtonType::AddPencil:
    case ButtonType::AddParticle: return prices.PenPrices;
    case ButtonType::AddScale:
    case ButtonType::AddArm: return prices.ScalePrices;
    case ButtonType::AddIncome: return prices.IncomePrices;
    default: return std::nullopt;
    }
}

/// A negative price would pay the player for buying.
bool IsUsable(const std::vector<int>& prices) {
    // The empty test has to come first, because the minimum of an empty range is undefined.
    return !prices.empty() && std::ranges::min(prices) >= 0;
}

} // namespace

PriceList::PriceList(Maps map, ButtonType type, const ButtonPrices& builtIn) : m_Type(type) {
    std::optional<std::vector<int>> remote;
    if (type == ButtonType::Merge) {
        remote = Config::Instance().GetMergePrice(map);
    } else if (const std::optional<Prices> prices = Config::Instance().GetPriceData(map)) {
        remote = GroupOf(*prices, type);
        // A map with remote data but no group for this type ends here with an empty list, and the
        // built-in values are not copied.
        if (!remote) {
            return;
        }
    }
    if (remote && IsUsable(*remote)) {
        m_Prices = std::move(*remote);
    } else if (const ButtonValues* entry = builtIn.Find(type)) {
        m_Prices = entry->ValuesPerLevels;
    }
}

int PriceList::PriceOf(int level, const ButtonPrices& builtIn) const {
    if (!IsEmpty()) {
        // With three prices, level 5 reads index 2 and level -1 reads index 0.
        return m_Prices[std::clamp(level, 0, Count(m_Prices) - 1)];
    }
    // A result of 0 or less counts as no price.
    if (const int price = builtIn.GetValue(m_Type, level); price > 0) {
        return price;
    }
    switch (m_Type) {
    case ButtonType::AddPencil: return UnlistedPenPrice;
    case ButtonType::AddIncome: return UnlistedIncomePrice;
    default: return 0;
    }
}

} // namespace Orvanel
