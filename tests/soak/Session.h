#pragma once

#include "platform/services/PreferenceStorage.h"
#include "platform/ui/UiQuery.h"
#include "playtest/Player.h"

#include <set>

namespace Orvanel::Soak {

class Report;

/// One run of the game, from its start until it is quit or dropped as by a kill. It checks the balance on every frame
/// and finds its way about whatever the screen shows.
class Session final {
public:
    /// Small, so that drawing is quick.
    static constexpr WindowSize SmallPhone{180, 320};

    /// Returns once the game knows that videos are available. They finish at once until told otherwise. `prepare` may
    /// put other services in place before the first scene.
    Session(const Options& options, std::uint32_t seed, Report& report,
            const std::function<void(Services&)>& prepare = {});
    ~Session();

    Orvanel::Player& Player() { return m_Player; }
    std::int64_t Frames() const { return m_Frames; }
    /// The saved game as it was found at the start, and as it stands now, saved or not.
    const PreferenceValues& Loaded() const { return m_Loaded; }
    const PreferenceValues& Values() const;

    /// A press at the control's centre goes to it.
    static bool IsReachable(const UiItem& control);
    void Tap(const UiItem& control);
    /// False when no such control can be tapped.
    bool TryTap(std::string_view name);

    /// Leaves every screen and pop-up by its buttons. It is a fault when that does not lead back to the play screen.
    void ReturnToPlay();
    /// From the play screen; false when there is no such button.
    bool Open(std::string_view button);
    /// By the arrows, paying for a map if need be; false when that fails.
    bool GoToMap(int map);

    /// Counts the screens that have come up since it last looked.
    void NoteScreens();
    /// Every screen that `NoteScreens` knows, as a figure of the report.
    static std::vector<std::string> ScreenFigures();

private:
    void OnFrameBegan();

    Report& m_Report;
    PreferenceValues m_Loaded;
    Orvanel::Player m_Player;
    std::int64_t m_Frames = 0;
    std::set<std::string> m_ShownScreens;
};

} // namespace Orvanel::Soak
