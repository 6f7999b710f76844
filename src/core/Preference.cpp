/*
 * Reads and writes the typed values of the saved game through the preference store. A read looks
 * the key up, drops a value that breaks the type's own rules and ends in OrDefault, which supplies
 * the default and reports a key that is present but unusable. Within then narrows the result to
 * its reader's limits. Writes reach the store unchecked, so the range rules take effect on
 * reading.
 */
#include "core/Preference.h"

#include "platform/base/Log.h"
#include "platform/base/Process.h"
#include "platform/base/Strings.h"
#include "platform/services/Services.h"

#include <set>

namespace Orvanel {
namespace {

constexpr std::string_view DefaultUpgradeLevels = "-1,0,0,0,0,0,0,0";
// Where the older layout keeps the entry that now stands first.
constexpr int OldSellEntry = 3;

struct DamagedKeys {
    std::set<std::string, std::less<>> Reported;
};

PreferenceStore& Store() {
    return *Services::Get().Preferences;
}

template <typename T>
T OrDefault(std::string_view key, std::optional<T> usable, T fallback) {
    // An absent key is normal and stays silent; a present key without a usable value counts as
    // damaged.
    if (!usable && Store().HasKey(key)) {
        ReportDamagedPreference(key);
    }
    return std::move(usable).value_or(std::move(fallback));
}

template <typename T>
T Nearest(std::string_view key, T value, T min, T max) {
    // Unlike std::clamp, this is also defined for a min above max: min wins.
    const T nearest = std::max(min, std::min(value, max));
    if (nearest != value) {
        ReportDamagedPreference(key);
    }
    return nearest;
}

} // namespace

void ReportDamagedPreference(std::string_view key) {
    if (auto& reported = ProcessState<DamagedKeys>().Reported; !reported.contains(key)) {
        reported.emplace(key);
        Log::Warning("The saved value of {} is damaged; its default or the nearest valid value is used.", key);
    }
}

int IntPreference::operator()() const {
    const std::optional<int> stored = Store().FindInt(Key);
    return OrDefault(Key, stored && *stored >= Min && *stored <= Max ? stored : std::nullopt, Default);
}

int IntPreference::Within(int min, int max) const {
    return Nearest(Key, (*this)(), min, max);
}

int IntPreference::ChoiceAmong(int count) const {
    // With a count of 3 the limits are 0 to 2, so a stored 3 gives Default, not 2.
    return IntPreference{.Key = Key, .Default = Default, .Max = count - 1}();
}

void IntPreference::Set(int value) const {
    Store().SetInt(Key, value);
}

float FloatPreference::operator()() const {
    const std::optional<float> stored = Store().FindFloat(Key);
    return OrDefault(Key, stored && std::isfinite(*stored) ? stored : std::nullopt, Default);
}

float FloatPreference::Within(float min, float max) const {
    return Nearest(Key, (*this)(), min, max);
}

void FloatPreference::Set(float value) const {
    Store().SetFloat(Key, value);
}

bool FlagPreference::operator()() const {
    // A number above 0 reads as true, and 0 or less as false.
    return OrDefault(Key, Store().FindInt(Key), Default ? 1 : 0) > 0;
}

void FlagPreference::Set(bool value) const {
    Store().SetInt(Key, value ? 1 : 0);
}

std::string TextPreference::operator()() const {
    return OrDefault(Key, Store().FindString(Key), std::string(Default));
}

void TextPreference::Set(std::string value) const {
    Store().SetString(Key, std::move(value));
}

std::string UpgradeLevelsPreference::operator()() const {
    std::string stored = TextPreference{Key, DefaultUpgradeLevels}();
    // A leading minus marks the current layout, which needs no conversion.
    if (stored.starts_with('-')) {
        return stored;
    }
    std::vector<std::string> items = Split(stored, ',', Empties::Drop);
    if (!HasIndex(items, OldSellEntry)) {
        ReportDamagedPreference(Key);
        return std::string(DefaultUpgradeLevels);
    }
    if (!items[OldSellEntry].starts_with('-')) {
        // In neither layout. Moving the item would shuffle the levels anew on every read.
        ReportDamagedPreference(Key);
        // Only the returned text changes: "2,1,0,5" gives "-1,1,0,5" while the store keeps what it
        // had.
        return "-1" + stored.substr(stored.find(','));
    }
    // Moves the fourth item to the front and the three before it one place back: 2,1,0,-1,4
    // becomes -1,2,1,0,4. Saving the result lets the next read stop at the leading minus.
    std::rotate(items.begin(), items.begin() + OldSellEntry, items.begin() + OldSellEntry + 1);
    stored = JoinTerminated(items, ',');
    Set(stored);
    return stored;
}

void UpgradeLevelsPreference::Set(std::string value) const {
    Store().SetString(Key, std::move(value));
}

} // namespace Orvanel
