#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The records that the remote configuration's texts are parsed into.
namespace Orvanel {

/// The JSON of "levelConfig".
struct LevelConfigModel {
    std::optional<std::string> LevelOrder;
    std::optional<std::string> LevelSet;
};

struct LevelData {
    /// Template numbers from 1, in play order; none when the text was rejected.
    std::optional<std::vector<int>> LevelOrder;
    /// The templates' folder.
    std::optional<std::string> LevelSet;
};

struct UnlockRandomEconomyItem {
    std::optional<int> Price;
    std::optional<int> PriceIncrease;
};

/// The price of the shop's random unlock.
struct UnlockRandomEconomy {
    std::optional<UnlockRandomEconomyItem> Default;
    /// By shop tab id.
    std::map<std::string, UnlockRandomEconomyItem> Items;
};

/// One map's upgrade prices, first level first.
struct Prices {
    std::optional<std::vector<int>> IncomePrices;
    std::optional<std::vector<int>> PenPrices;
    std::optional<std::vector<int>> ScalePrices;
};

/// Two rows of equal length, for the two maps with pens.
using MergePriceTable = std::array<std::vector<int>, 2>;

} // namespace Orvanel
