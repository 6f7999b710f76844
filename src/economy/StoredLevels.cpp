/*
 * Keeps each map's upgrade levels as one comma-separated text, with a button type's index as its
 * position. Reading tolerates damage and reports it; advancing rewrites the whole text and saves.
 */
#include "economy/StoredLevels.h"

#include "core/Registry.h"
#include "platform/base/Strings.h"

namespace Orvanel::StoredLevels {

namespace {

// Only types up to Merge are sure to have an item.
constexpr int TypeCount = IndexOf(ButtonType::Merge) + 1;

/// An item for each button type, and whatever follows them: every save adds an empty one.
std::vector<std::string> ItemsOf(const UpgradeLevelsPreference& stored) {
    // Dropping empty items would shift later levels to the wrong types.
    std::vector<std::string> items = Split(stored(), ',', Empties::Keep);
    if (Count(items) < TypeCount) {
        ReportDamagedPreference(stored.Key);
        items.resize(TypeCount, "0");
    }
    return items;
}

} // namespace

int Read(Maps map, ButtonType type) {
    const UpgradeLevelsPreference& stored = Registry::UpgradeLevelsOf(map);
    const int level = ParseInt(ItemsOf(stored).at(IndexOf(type))).value_or(-1);
    if (level < 0) {
        ReportDamagedPreference(stored.Key);
    }
    return std::max(level, 0);
}

int Advance(Maps map, ButtonType type) {
    // A damaged level counts as 0, so advancing it stores 1 in its place.
    const int level = SaturatingAdd(Read(map, type), 1);
    const UpgradeLevelsPreference& stored = Registry::UpgradeLevelsOf(map);
    std::vector<std::string> items = ItemsOf(stored);
    items.at(IndexOf(type)) = std::to_string(level);
    stored.Set(JoinTerminated(items, ','));
    Registry::Save();
    return level;
}

} // namespace Orvanel::StoredLevels
