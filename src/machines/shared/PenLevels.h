#pragma once

#include "core/Maps.h"
#include "platform/base/Handle.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvanel {

class PenScript;

using PenList = std::vector<Handle<PenScript>>;

/// The three pens of one merge. The first is the one that stays.
using MergeGroup = std::array<Handle<PenScript>, 3>;

/// What a pen's level means: its income, whom it merges with, and how it is written down.
namespace PenLevels {

/// The level of the special rainbow pen, which earns nothing itself, never merges and is never stored.
constexpr int Special = -1;
/// Pens of this level merge no further.
constexpr int Highest = 9;

/// The income weight of a level: 0 for the special pen, then 1, 6, 9, 12 and so on.
int Weight(int level);
int TotalWeight(const PenList& pens);

/// Highest level first; pens of one level keep their order.
void Sort(PenList& pens);

/// Finds three pens of the highest level that can merge. Sorts `pens`, unless they are fewer than three.
std::optional<MergeGroup> FindMerge(PenList& pens);

/// The levels in list order, each followed by a comma; the special pen is left out.
std::string ToText(const PenList& pens);

/// Reads such a list. An entry that is no level reads as the nearest one.
std::vector<int> Parse(std::string_view text);

/// The levels that the saved game holds for a map. Damaged entries are logged once.
std::vector<int> Stored(Maps map);

} // namespace PenLevels
} // namespace Orvanel
