/*
 * Builds the list of template paths and turns a level number into an index into it. Load comes
 * first, as it fills the list and sets where the recurring part starts. GetLevelIndex then maps a
 * number within the list to its own position, and serves higher ones from a shuffled store of
 * indices that is refilled once it is empty.
 */
#include "core/levels/LevelTemplates.h"

#include "core/Registry.h"
#include "core/utilities/Extensions.h"

#include <fmt/core.h>

namespace Orvanel {
namespace {

constexpr int ShortestRemoteOrder = 50;
constexpr std::string_view DraftsFolder = "Drafts";

std::string FolderOf(const LevelInfo& info, const LevelData& remote) {
    // The drafts take precedence over a remote folder.
    if (info.UseOtherLevels) {
        return std::string(DraftsFolder);
    }
    return remote.LevelSet && !remote.LevelSet->empty() ? *remote.LevelSet : std::string(LevelTemplates::DefaultFolder);
}

} // namespace

std::string LevelTemplates::PathOf(std::string_view folder, int number) {
    // Pads to at least three digits: 7 gives "Level007", and 1234 stays "Level1234".
    return fmt::format("{0}/Level{1:03}", folder, number);
}

void LevelTemplates::Load(const LevelInfo& info, const std::optional<LevelData>& remote) {
    const LevelData data = remote.value_or(LevelData());
    const std::string folder = FolderOf(info, data);

    // Turns a level number from 1 into an index from 0: 11 gives 10, and anything below 1 counts
    // as 1.
    m_FirstRecurring = info.LoopAllLevels ? 0 : std::max(info.LoopStartLevel, 1) - 1;
    m_ActiveLevels.clear();
    for (const int number : data.LevelOrder.value_or(std::vector<int>())) {
        if (number >= 1 && number <= info.LevelCount) {
            m_ActiveLevels.push_back(PathOf(folder, number));
        }
    }
    // Counts what is left after the filter. An order of 60 numbers with 15 above LevelCount leaves
    // 45, so it is dropped whole for the plain order from 1 to LevelCount.
    if (Count(m_ActiveLevels) < ShortestRemoteOrder) {
        m_ActiveLevels.clear();
        for (int number = 1; number <= info.LevelCount; ++number) {
            m_ActiveLevels.push_back(PathOf(folder, number));
        }
    }
}

int LevelTemplates::GetLevelIndex(int levelNumber) {
    // Numbers below 1 are treated as level 1, so the index cannot be negative.
    if (const int index = std::max(levelNumber, 1) - 1; index < Count(m_ActiveLevels)) {
        return index;
    }
    if (m_RecurringLevels.empty()) {
        for (int index = m_FirstRecurring; index < Count(m_ActiveLevels); ++index) {
            m_RecurringLevels.push_back(index);
        }
        Extensions::Shuffle(m_RecurringLevels);
    }
    // Still empty after the refill when the list is empty or the recurring part starts beyond its
    // end.
    if (m_RecurringLevels.empty()) {
        return -1;
    }
    const int pick = m_RecurringLevels.back();
    m_RecurringLevels.pop_back();
    Registry::ExtendedLevelLastIndex.Set(pick);
    Registry::Save();
    return pick;
}

} // namespace Orvanel
