#pragma once

#include "core/config/RemoteRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace Orvanel {

/// Which level templates the game has and how they recur.
struct LevelInfo {
    int LevelCount = 1;
    /// Levels beyond the list draw from all templates, or else from those from LoopStartLevel on.
    bool LoopAllLevels = true;
    int LoopStartLevel = 1;
    /// Lists an editor's drafts in place of the templates. The game has none of them, so it loads nothing.
    bool UseOtherLevels = false;
};

/// The paths of the level templates in play order, and the choice among them for a level number.
class LevelTemplates final {
public:
    static constexpr std::string_view DefaultFolder = "Levels";

    /// "Levels/Level001". It names a stored template, never a file.
    static std::string PathOf(std::string_view folder, int number);

    /// Takes the remote folder, and the remote order if enough of it is valid.
    void Load(const LevelInfo& info, const std::optional<LevelData>& remote);
    const std::vector<std::string>& Paths() const { return m_ActiveLevels; }

    /// A level beyond the list draws every recurring template once before any again, and the pick is saved.
    /// -1 when there is nothing to draw from.
    int GetLevelIndex(int levelNumber);

private:
    std::vector<std::string> m_ActiveLevels;
    std::vector<int> m_RecurringLevels;
    int m_FirstRecurring = 0;
};

} // namespace Orvanel
