#pragma once

#include "core/MenuButtonData.h"
#include "core/PopUpType.h"
#include "economy/MapArrows.h"
#include "platform/base/Color.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Orvanel {

class Image;
class Menu;
class TimerBehaviour;

/// The working part of the play screen. It shows the active map with its menu, buys and switches maps, and holds the
/// displays that others feed: earnings, rank and boost countdowns.
class UpgradePanel final : public Component {
public:
    using MenuButtonData = Orvanel::MenuButtonData;

    // Set by the scene.
    /// The countdown displays.
    std::vector<Handle<TimerBehaviour>> TimerBehaviours;
    Handle<Text> EarningPerSecondText;
    Handle<Text> LeaderboardRankText;
    Handle<Image> EarningTextBg;
    /// The earnings display's colour while the screen is pressed.
    Color EarningBGColor;
    /// The arrows as they usually stand, and as they stand beside the second map's merge button.
    MapArrows Arrows;
    MapArrows MergeActive;
    /// Holds the merge layout's arrows.
    Handle<SceneObject> MergeActiveMapButtons;
    /// The menus, by map. A scene without maps leaves this and the arrows empty, and has the displays alone.
    std::vector<Handle<Menu>> Panels;

    void SetEarningPerSecondText(float earningPerSecond);
    /// Start and end the highlight of the earnings display.
    void AnimateEarningText();
    void StopAnimationEarningText();
    void SetRanking(int rank);
    /// Starts a countdown on the first idle display, if there is one.
    void OpenTimer(PopUpType type, float seconds);
    void CloseAllTimers();

    /// Shows the saved map. Runs before the first frame.
    void Initial();
    /// Goes to the next map, buying it first if it is locked. Does nothing when the coins fall short.
    void NextMapButtonDown();
    void PreMapButtonDown();
    int GetNextMapPrice() const;
    int NextMapPrice() const { return GetNextMapPrice(); }
    void ChangeButtonMapName();

    void MapChanged();
    /// Chooses the arrows' layout; `isOpened` tells whether a merge is possible.
    void MergeButtonTurnedOn(bool isOpened);
    /// Shows the next map's price while that map is locked, with its overlay while the coins fall short.
    void OnCoinUpdated();

    /// Works out OtherMapEarning: what a pen machine would have earned since the last map change or call.
    void CalcOtherMapIncome();
    int OtherMapEarning() const { return m_OtherMapEarning; }
    /// For a collect panel's buttons. There is nothing to collect, so they do nothing.
    void CollectButtonOnClick() {}
    void CloseCollectPanel() {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void AnimateEarnings(Color color, float scale, float seconds) const;
    bool IsNextMapLocked() const;
    bool BuyNextMap();
    void SwitchTo(int map);

    double m_MapChangedTime = 0;
    int m_OtherMapEarning = 0;
    int m_ActiveMapIndex = 0;
};

} // namespace Orvanel
