#pragma once

#include "collections/arthouse/ArtItem.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <vector>

namespace Orvanel {

class ArtHouseElementContainer;
class ArtHouseFilter;
class Button;
class Image;
class Text;

/// The art-house screen: a tab for each map that has photos, the pages of that map's slots, and the buttons that resell
/// the selected artwork or add a slot.
class ArtHousePanel final : public Component {
public:
    // Set by the scene.
    /// The tabs, by map.
    std::vector<Handle<ArtHouseFilter>> Filters;
    Handle<ArtHouseElementContainer> ElementContainer;
    /// Wins the next slot by a video.
    Handle<Button> WatchWinButton;
    /// The resale price of the previewed artwork.
    Handle<Text> PriceText;
    /// Buys the next slot for coins.
    Handle<Button> UnlockButton;
    /// The unlock button's own background and the one it wears while the coins fall short, as an upgrade's does.
    std::array<Sprite, 2> UnlockButtonImages;
    Handle<Image> UnlockButtonImage;
    Handle<Text> UnlockText;
    Handle<Button> RewardedSellButton;
    Handle<SceneObject> IgnoreClickImage;

    /// For the gallery's first build.
    void Initialize();
    /// Shows the tabs of the maps that have photos, with their slots as they are now. None is left active.
    void RefreshTabs();

    /// Opens on the first map that has a photo; without any it closes again.
    void Open(bool sendEvent);
    void Close();

    ArtHouseFilter* ActiveFilter() const { return m_ActiveFilter; }
    /// Clears the tab that was active before.
    void SetActiveFilter(ArtHouseFilter& filter);
    /// Shows the active tab's slots with that one selected. ArtItem::NoIndex selects the first and offers no new slot.
    void FilterSelected(int slot);
    /// Builds the pages anew, opened at the item.
    void UpdateElementContainer(ArtItem focusItem);
    /// A cell was tapped. `isStorage` marks the locked slot that is on sale.
    void ItemSelected(ArtItem item, bool isStorage, bool isEmpty);
    void OnPreviewItemChanged(ArtItem item);

    // The buttons.
    void ExitClick();
    void UnlockClick();
    void ClaimSlot();
    void RewardedSellArt();
    /// Neither has anything to do: the watch-and-win button is ClaimSlot's.
    void RewardedClick() {}
    void UpdateWatchWinButtonState() {}

    /// Adds a slot to the active tab's map and selects it.
    void UnlockSlot();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void Select(ArtItem item);
    void OfferSlot(Maps map);
    /// The price of the map's next slot, on a button that looks usable only while the coins cover it.
    void ShowSlotPrice(Maps map);
    /// Again for the slot on offer, if one is.
    void RefreshSlotPrice();
    void OfferSlotVideo();
    void HideSlotOffer();
    void MoveUnlockButton(float worldX);

    Handle<ArtHouseFilter> m_ActiveFilter;
    /// The button only moves sideways, so only x is ever put back.
    Vec3 m_UnlockButtonDefaultPosition{0};
    /// The locked slot is selected, and the watch-and-win button waits for a video.
    bool m_RewardedNotReady = false;
};

} // namespace Orvanel
