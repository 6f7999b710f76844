#pragma once

#include "core/ButtonFunction.h"
#include "core/Maps.h"
#include "core/PopUpType.h"
#include "economy/ShownOffers.h"
#include "platform/base/Color.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Orvanel {

class DrawTypeUI;
class Image;
struct IntPreference;

/// A map's own controls: its draw-type and background items with the sub-menus that hold them, its merge button, and
/// the rewarded offers at the side of the screen. Only the active map's menu is shown.
class Menu final : public Component {
public:
    static constexpr float OpenScale = 0.8f;

    // Set by the scene.
    OfferButtons UpgradeRewardedButtons;
    /// The sub-menus. A closed one has scale 0, an open one OpenScale.
    std::vector<Handle<SceneObject>> Menus;
    /// At least one, and at most eight of each kind.
    std::vector<Handle<DrawTypeUI>> DrawTypeButtons;
    std::vector<Handle<DrawTypeUI>> BackgroundButtons;
    Maps Map = Maps::Trochel;
    /// Empty on a map without pens.
    Handle<SceneObject> MergeButton;
    /// The buttons that open the sub-menus, index for index.
    std::vector<Handle<Image>> Buttons;
    Color OnClickedColor;
    /// Seconds between two pulses of an offer, and of one pulse.
    float ButtonScaleInterval = 10;
    float ButtonScaleDuration = 3;

    /// Restores the bought items, the selected ones and the one of each kind that is offered for a video.
    void Initialize();
    /// Stores an item as bought, and selects it.
    void UnlockButton(DrawTypeUI& item);
    /// Takes the selection mark from every other item of a kind.
    void UnselectButtons(ButtonFunction function, const DrawTypeUI& selected);
    /// The draw type for the pop-up: the offered one unless it is among the first two, else the last.
    DrawTypeUI* GetPopUpDrawTypeUI() const;
    /// Whether every draw type is bought.
    bool IsAllPurchased() const;

    /// Opens or closes a sub-menu; any other closes at once.
    void OnClick(int index);
    void CloseAllUI();

    void MergeButtonShowEvent(bool show);

    /// Store an offer as open or closed, and show the result.
    void OpenRewardedButton(PopUpType type);
    void CloseRewardedButton(PopUpType type);
    /// Offers a boost or the special pen again once it has run out.
    void OpenRewardedButtonAfterEffect(PopUpType type);
    /// Shows the open offers if a video is ready, and hides all others.
    void CheckUpgradeRewardedButtons();
    /// Takes over the offers that are open on the map just left.
    void GetPreviousMapButtonStatus(Maps previousMap);
    /// Pulses one of the shown offers, and no other.
    void ScaleRewardedButton(int index) const { m_Offers.Pulse(index); }
    Routine StopScaleButton(float delay);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    const std::vector<Handle<DrawTypeUI>>& ItemsOf(ButtonFunction function) const;
    void RestoreItems(ButtonFunction function, const IntPreference& storedChoice);

    /// By sub-menu; at most one is true.
    std::vector<bool> m_MenuIsOpen;
    ShownOffers m_Offers;
    bool m_RewardedReady = false;
};

} // namespace Orvanel
