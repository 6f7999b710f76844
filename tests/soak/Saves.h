#pragma once

#include "core/Maps.h"
#include "platform/services/PreferenceStorage.h"

#include <set>

namespace Orvanel {
class TempFolder;
}

namespace Orvanel::Soak {

using Keys = std::set<std::string, std::less<>>;

/// A game well under way on every map, with photos, that stands on this one. It holds every key.
PreferenceValues RichSave(Maps map, int coins);

/// Writes the save, and a photo file for each price that it lists.
void Stage(const TempFolder& folder, const PreferenceValues& save);

/// The keys that change by themselves as time passes.
Keys ClockKeys();

/// A line for each key that differs; a key that only `actual` holds counts too.
std::vector<std::string> Differences(const PreferenceValues& expected, const PreferenceValues& actual,
                                     const Keys& ignored = {});

/// Short and printable.
std::string Describe(const PreferenceValue& value);

} // namespace Orvanel::Soak
