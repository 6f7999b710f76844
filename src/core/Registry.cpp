/*
 * Serves the saved values that belong to a map or form a list, on top of the typed preferences. A
 * map's value is either a key of its own, picked by Choose, or one group of a shared text, which
 * ReadGroups splits and WriteGroup writes back whole; both ways check the map with CheckedIndex.
 * The accessory names live in two process-wide lists that write themselves back on every change.
 * Of the setters here only those for groups flush, so after the others it is up to the caller to
 * call Save.
 */
#include "core/Registry.h"

#include "platform/base/Process.h"
#include "platform/base/Strings.h"
#include "platform/services/Services.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Orvanel::Registry {
namespace {

// Guards the array accesses below, because an enum can hold a value that is not one of its
// members. The message gives the number, as such a value has no name.
std::size_t CheckedIndex(Maps map) {
    if (!HasIndex(AllMaps, IndexOf(map))) {
        throw std::out_of_range(fmt::format("maps is out of range: {}", IndexOf(map)));
    }
    return static_cast<std::size_t>(map);
}

template <typename T>
const T& Choose(Maps map, const T& first, const T& second, const T& third) {
    // The array holds pointers, so the returned reference is to the caller's own object and not to
    // a temporary copy. The arguments must therefore outlive the call, as the namespace-scope
    // preferences do.
    return *std::array{&first, &second, &third}[CheckedIndex(map)];
}

/// The "/"-separated groups of a key, with the default's group for a map that has none.
std::vector<std::string> ReadGroups(const TextPreference& preference) {
    std::vector<std::string> groups = Split(preference(), '/', Empties::Drop);
    if (Count(groups) < MapCount) {
        ReportDamagedPreference(preference.Key);
        const std::vector<std::string> defaults = Split(preference.Default, '/', Empties::Drop);
        // Fills up from the same position in the default: with "0,0/0/0" as default, a stored
        // "3,1,/" keeps its first group and gains "0" and "0". Groups that were read are kept even
        // when others are lacking.
        groups.insert(groups.end(), defaults.begin() + Count(groups), defaults.end());
    }
    return groups;
}

void WriteGroup(const TextPreference& preference, Maps map, std::string group) {
    // The maps share one key, so the other groups are read first and written back with the new
    // one. An invalid map throws before anything is stored.
    std::vector<std::string> groups = ReadGroups(preference);
    groups[CheckedIndex(map)] = std::move(group);
    preference.Set(JoinTerminated(groups, '/'));
    Save();
}

// A list of distinct names, stored as one text with ";" between them, so a name must not contain
// that character. It reads its key only on construction; a later write to the key from elsewhere
// goes unnoticed and is overwritten by the next change here.
class NameList final {
public:
    explicit NameList(std::string_view key) : m_Stored{key, ""}, m_Names(Split(m_Stored(), ';', Empties::Drop)) {}

    const std::vector<std::string>& Names() const { return m_Names; }
    bool Holds(std::string_view name) const { return std::ranges::find(m_Names, name) != m_Names.end(); }

    void Add(std::string_view name) {
        if (!Holds(name)) {
            m_Names.emplace_back(name);
        }
        Write();
    }

    void Remove(std::string_view name) {
        // The copy keeps the comparison intact when the name is a view into this very list, whose
        // elements move during the erasure.
        std::erase(m_Names, std::string(name));
        Write();
    }

    void Clear() {
        m_Names.clear();
        Write();
    }

private:
    void Write() const { m_Stored.Set(Join(m_Names, ';')); }

    // Must stay declared before m_Names, whose initializer already reads through it.
    TextPreference m_Stored;
    std::vector<std::string> m_Names;
};

struct Accessories {
    NameList Owned{OwnedAccessoriesKey};
    NameList Equipped{EquippedAccessoriesKey};
};

NameList& Owned() {
    return ProcessState<Accessories>().Owned;
}

NameList& Equipped() {
    return ProcessState<Accessories>().Equipped;
}

} // namespace

void Save() {
    Services::Get().Preferences->Flush();
}

void SetString(std::string_view key, std::string value) {
    Services::Get().Preferences->SetString(key, std::move(value));
}

bool HasKey(std::string_view key) {
    return Services::Get().Preferences->HasKey(key);
}

Maps ActiveMap() {
    // The cast yields a real map because ActiveMapIndex reads as 0 when the stored number is
    // outside 0 to MapCount - 1.
    return static_cast<Maps>(ActiveMapIndex());
}

bool IsTutorialAt(Orvanel::TutorialStage stage) {
    // The finished flag is asked first, since the stage key still yields a stage once the tutorial
    // is over.
    return !TutorialFinished() && TutorialStage() == IndexOf(stage);
}

const UpgradeLevelsPreference& UpgradeLevelsOf(Maps map) {
    return Choose(map, UpgradeButtonLevels, Map1UpgradeButtonLevels, Map2UpgradeButtonLevels);
}

const TextPreference& DrawTypeFlagsOf(Maps map) {
    return Choose(map, Map0DrawingTypeLockedValues, Map1DrawingTypeLockedValues, Map2DrawingTypeLockedValues);
}

const TextPreference& BackgroundFlagsOf(Maps map) {
    return Choose(map, Map0BackGroundColorLockedValues, Map1BackGroundColorLockedValues,
                  Map2BackGroundColorLockedValues);
}

const IntPreference& ActiveDrawTypeOf(Maps map) {
    return Choose(map, Map0ActiveDrawingTypeId, Map1ActiveDrawingTypeId, Map2ActiveDrawingTypeId);
}

const IntPreference& ActiveGroundColorOf(Maps map) {
    return Choose(map, Map0ActiveBackgroundColorId, Map1ActiveBackgroundColorId, Map2ActiveBackgroundColorId);
}

int GetActiveDrawType(Maps map) {
    return ActiveDrawTypeOf(map)();
}

int GetActiveGroundColor(Maps map) {
    return ActiveGroundColorOf(map)();
}

int SetActiveDrawType(Maps map, int index) {
    ActiveDrawTypeOf(map).Set(index);
    return -1;
}

int SetActiveGroundColor(Maps map, int index) {
    ActiveGroundColorOf(map).Set(index);
    return -1;
}

std::string GetPenLevels(Maps map) {
    return ReadGroups(MapPenLevels)[CheckedIndex(map)];
}

void SetPenLevels(Maps map, std::string levels) {
    // An empty group would be dropped on reading and hand this map the next one's pens.
    WriteGroup(MapPenLevels, map, levels.empty() ? "," : std::move(levels));
}

OfferFlags GetOnScreenRewarded(Maps map) {
    constexpr int Unreadable = -1;
    // An item that is not a number becomes -1, which the loop can tell from both valid flags.
    const std::vector<int> items = ParseInts(ReadGroups(OnScreenRewarded)[CheckedIndex(map)], ',', Unreadable);
    OfferFlags flags{};
    for (int i = 0; i < PopUpTypeCount; ++i) {
        // A missing item is treated like an unreadable one, so a short group still fills the whole
        // array.
        const int item = HasIndex(items, i) ? items[i] : Unreadable;
        flags[i] = item == 1 ? 1 : 0;
        // Differs for everything but 0 and 1. From "1,0,2" come the flags 1,0,0,0,0,0, with the 2
        // and the three missing items reported as damage.
        if (flags[i] != item) {
            ReportDamagedPreference(OnScreenRewarded.Key);
        }
    }
    return flags;
}

void SetOnScreenRewarded(Maps map, const OfferFlags& flags) {
    WriteGroup(OnScreenRewarded, map, JoinTerminated(std::vector(flags.begin(), flags.end()), ','));
}

void SetOnScreenRewarded(Maps map, PopUpType type, bool open) {
    OfferFlags flags = GetOnScreenRewarded(map);
    // The bounds check of at() throws for a type outside the array before anything is written.
    flags.at(IndexOf(type)) = open ? 1 : 0;
    SetOnScreenRewarded(map, flags);
}

const std::vector<std::string>& OwnedAccessories() {
    return Owned().Names();
}

bool IsOwnedAccessory(std::string_view name) {
    return Owned().Holds(name);
}

void AddToOwnedAccessories(std::string_view name) {
    Owned().Add(name);
}

void RemoveFromOwnedAccessories(std::string_view name) {
    Owned().Remove(name);
}

void ClearOwnedAccessories() {
    Owned().Clear();
}

const std::vector<std::string>& EquippedAccessories() {
    return Equipped().Names();
}

bool IsEquippedAccessory(std::string_view name) {
    return Equipped().Holds(name);
}

void AddToEquippedAccessories(std::string_view name) {
    Equipped().Add(name);
}

void RemoveFromEquippedAccessories(std::string_view name) {
    Equipped().Remove(name);
}

void ClearEquippedAccessories() {
    Equipped().Clear();
}

} // namespace Orvanel::Registry
