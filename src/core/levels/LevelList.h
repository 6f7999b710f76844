#pragma once

#include <string_view>
#include <vector>

namespace Orvanel {

/// A list of level numbers and ranges, such as "1-50, 53", in its order and without repeats. Reading it costs the
/// length of the text, however often its ranges cover the same numbers.
struct LevelList {
    enum class Ranges { Ascending, EitherWay };

    /// Ranges end here, far beyond any level template, so that a mistyped one cannot stall the game.
    static constexpr int LastInRange = 10000;

    static LevelList Parse(std::string_view text, Ranges ranges);

    std::vector<int> Numbers;
    /// What is wrong with the text, in the log's words; empty when nothing is.
    std::string_view Fault;
};

} // namespace Orvanel
