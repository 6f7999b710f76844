/*
 * Weighs, sorts and merges pens by level, and converts their levels to and from stored text.
 * FindMerge relies on Sort to bring equal levels together. Stored reads a map's text through
 * Parse, which forces each level into the range from 0 to Highest. Special pens are kept out of
 * merges and of the text.
 */
#include "machines/shared/PenLevels.h"

#include "core/Registry.h"
#include "machines/PenScript.h"
#include "platform/base/Strings.h"

#include <algorithm>

namespace Orvanel::PenLevels {

int Weight(int level) {
    constexpr int MergedWeight = 3;
    // Level 0 weighs 1, level 1 weighs 3 * 2 = 6 and level 2 weighs 3 * 3 = 9.
    return level >= 1 ? MergedWeight * (level + 1) : level + 1;
}

int TotalWeight(const PenList& pens) {
    int total = 0;
    for (const Handle<PenScript>& pen : pens) {
        total += Weight(pen->PenLevel());
    }
    return total;
}

void Sort(PenList& pens) {
    // Highest level first; pens of one level keep their order.
    std::ranges::stable_sort(pens, std::greater(), [](const Handle<PenScript>& pen) { return pen->PenLevel(); });
}

std::optional<MergeGroup> FindMerge(PenList& pens) {
    constexpr std::size_t GroupSize = std::tuple_size_v<MergeGroup>;
    if (pens.size() < GroupSize) {
        return std::nullopt;
    }
    // Reorders the caller's own list, even if no merge is found.
    Sort(pens);
    for (std::size_t first = 0; first + GroupSize <= pens.size(); ++first) {
        const int level = pens[first]->PenLevel();
        // In a sorted list, equal first and third levels mean that the second is equal too. With
        // Highest above 1, levels 2, 1, 1, 1, 0, 0, 0 yield the three pens of level 1.
        if (level != Special && level < Highest && pens[first + GroupSize - 1]->PenLevel() == level) {
            return MergeGroup{pens[first], pens[first + 1], pens[first + 2]};
        }
    }
    return std::nullopt;
}

std::string ToText(const PenList& pens) {
    std::vector<int> levels;
    for (const Handle<PenScript>& pen : pens) {
        if (pen->PenLevel() != Special) {
            levels.push_back(pen->PenLevel());
        }
    }
    return JoinTerminated(levels, ',');
}

std::vector<int> Parse(std::string_view text) {
    std::vector<int> levels = ParseInts(text, ',', 0);
    for (int& level : levels) {
        level = std::clamp(level, 0, Highest);
    }
    return levels;
}

std::vector<int> Stored(Maps map) {
    const std::string text = Registry::GetPenLevels(map);
    std::vector<int> levels = Parse(text);
    // Parses the text again without the clamp. A level above Highest then differs and is reported,
    // but the clamped list is returned all the same.
    if (levels != ParseInts(text, ',', Special)) {
        ReportDamagedPreference(Registry::MapPenLevels.Key);
    }
    return levels;
}

} // namespace Orvanel::PenLevels
