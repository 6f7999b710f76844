#pragma once

#include "core/PopUpType.h"
#include "platform/scene/SceneSingleton.h"

#include <array>

namespace Orvanel {

class DrawTypeUI;

/// Decides when a pop-up is offered: speed, the special pen and a draw type at moments of play time; income, a merge
/// and an extra pen after counted purchases. Each needs a ready video. A boost whose pop-up cannot be shown goes to the
/// side of the screen instead.
class PopUpManager final : public SceneSingleton<PopUpManager> {
public:
    /// A pop-up is on screen. The GUI manager sets this and the panel clears it.
    bool PopUpOpen = false;

    /// Counts a purchase towards the Income, Merge or ExtraMergedPen pop-up.
    void CheckForEventRewarded(PopUpType type);
    /// The draw type that the draw-type pop-up grants on the active map.
    DrawTypeUI* GetDrawTypeUI() const;

private:
    static constexpr int OffersPerKind = 3;
    using Table = std::array<int, OffersPerKind>;

    void OnStart() override;
    void OnFrame() override;

    void OpenTimeRewarded(int index) const;
    void OfferDrawType() const;
    void IncreaseEventRewardedCount(int index);
    void OpenEventRewarded(int index) const;
    static void SetButtonOpen(PopUpType type);

    /// Seconds since launch.
    Table m_TimedRewardedInitialTimes{180, 300, 420};
    Table m_TimedRewardedIntervals{99999999, 99999999, 99999999};
    /// Counted purchases.
    Table m_RewardedStartTriggerCounts{2, 1, 1};
    Table m_RewardedFrequencies{9999, 9999, 9999};
    Table m_RewardedTriggerCounts{};
    bool m_PopUpEnabled = true;
};

} // namespace Orvanel
