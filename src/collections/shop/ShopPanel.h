#pragma once

#include "platform/animation/Animation.h"
#include "platform/scene/SceneObject.h"

#include <string>
#include <vector>

namespace Orvanel {

class Button;
class ShopElementContainer;
class ShopFilter;
class Text;
struct ShopItem;

/// The shop's screen: tabs, the pages of the active tab's accessories, the name of the previewed one, and the button
/// that unlocks one at random.
class ShopPanel final : public Component {
public:
    // Set by the scene.
    /// The top-level tabs.
    std::vector<Handle<ShopFilter>> Filters;
    Handle<ShopElementContainer> ElementContainer;
    Handle<Button> WatchWinButton;
    Handle<Text> WatchWinText;
    Handle<Text> UnlockText;
    /// The message that floats up when nothing can be unlocked.
    Handle<Text> YouNeedMoreText;
    Handle<Text> NameText;
    Handle<Text> BonusText;
    /// Covers the controls during an unlock.
    Handle<SceneObject> IgnoreClickImage;

    /// For the ShopManager's start.
    void Initialize();
    /// Opens on the tab of the accessory that was unlocked last, or on the first.
    void Open();
    void Close();

    /// The top-level tab that was activated last, also while the shop is closed.
    ShopFilter* ActiveFilter() const { return m_ActiveFilter; }
    /// Deactivates the one before.
    void SetActiveFilter(ShopFilter& filter);
    /// Shows the active tab's items and price, and previews its equipped item.
    void FilterSelected();
    /// Builds the pages anew, opened at the item if one is given.
    void UpdateElementContainer(ShopItem* focusItem);
    void UpdateButtonsText();

    /// A cell was tapped: an owned item is equipped, and any that is not a secret is previewed.
    void ItemSelected(ShopItem& item);
    void OnPreviewItemChanged(const ShopItem& item);
    void AnimateYouNeedMore(std::string text);

    // The buttons.
    void UnlockClick();
    void ExitClick();
    /// The shop offers no video, so neither has anything to do.
    void RewardedClick() {}
    void UpdateWatchWinButtonState() {}
    /// Pays the amount on the watch-and-win button.
    void WatchWinSuccess();

private:
    static void OnActiveFilterChanged(ShopFilter* previous, ShopFilter* current);
    ShopFilter* OpeningFilter() const;
    Routine UnlockRandom();
    void RevealUnlockedItem();

    Handle<ShopFilter> m_ActiveFilter;
    AnimationSequence m_YouNeedMoreSequence;
    /// Paid for and saved, but still shown as locked while the highlight sweeps.
    ShopItem* m_UnrevealedItem = nullptr;
};

} // namespace Orvanel
