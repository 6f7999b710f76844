#pragma once

#include "core/config/RemoteRecords.h"

/// The small languages of the remote configuration's texts. A parser that throws ends the reading.
namespace Orvanel::RemoteParsers {

/// `{"LevelOrder": "1-50", "LevelSet": "Levels"}`. Throws on any other shape.
LevelData ParseLevelConfig(std::string_view json);
/// "3-1, 2, 5" gives 3, 2, 1, 5. A malformed order is logged and gives none.
std::optional<std::vector<int>> ParseLevel(const std::optional<std::string>& text);

/// `{"default": {"Price": 600, "PriceIncrease": 50}, "<tab id>": {...}}`. Throws on any other shape and leaves the
/// economy as it was, except that the JSON null empties it first.
void ParseUnlockRandom(std::string_view json, std::optional<UnlockRandomEconomy>& economy);

/// "income prices;pen prices;scale prices", each a comma list. Unreadable prices are skipped.
Prices ParsePriceData(std::string_view text);
/// "first map's prices/second map's prices". Throws when a price is missing or unreadable.
MergePriceTable ParseMergePrices(std::string_view text);
/// A comma list. Unreadable entries are skipped, and the rest held to a number of pens that can be drawn.
std::vector<int> ParsePenCount(std::string_view text);
/// A comma list, returned ascending and without repeats. A malformed one is logged and gives none.
std::optional<std::vector<int>> ParseRateusSeconds(std::string_view text);
/// A brush radius a map, separated by ";". An unreadable or negative one is 0.
std::vector<float> ParseLineThickness(std::string_view text);

} // namespace Orvanel::RemoteParsers
