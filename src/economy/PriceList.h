#pragma once

#include "core/ButtonType.h"
#include "core/Maps.h"

#include <vector>

namespace Orvanel {

class ButtonPrices;

/// What each level of one button costs: a copy of the prices in force when the list was made.
class PriceList final {
public:
    PriceList() = default;
    /// The map's remote list for the type where there is a usable one, else the built-in values. It stays empty when
    /// the map has remote prices that leave this type out.
    PriceList(Maps map, ButtonType type, const ButtonPrices& builtIn);

    bool IsEmpty() const { return m_Prices.empty(); }
    /// Levels past the end cost the last price. An empty list falls back on the table's closed-form rule.
    int PriceOf(int level, const ButtonPrices& builtIn) const;

private:
    ButtonType m_Type = ButtonType::SellArt;
    std::vector<int> m_Prices;
};

} // namespace Orvanel
