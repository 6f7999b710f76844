#pragma once

#include "core/ButtonFunction.h"
#include "core/EconomyCurrency.h"
#include "core/Maps.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

#include <array>

namespace Orvanel {

class Image;
class Text;
class Menu;

/// An item of a map's menu: a draw type or a background that the player owns, can buy, or can win by a video.
/// Selecting it raises EventManager::MenuButtonsEvent, on which the map's machine applies it.
class DrawTypeUI final : public Component {
public:
    // Set by the scene.
    Handle<Image> Icon;
    Handle<Image> BackGroundImage;
    /// What a background item shows, in its colour, in place of the icon.
    Sprite BackGroundSprite;
    int Cost = 0;
    /// Holds both faces; hidden once the item is bought.
    Handle<SceneObject> CostPanel;
    Handle<Text> CostText;
    /// The draw type or background that the machine applies. It equals the item's position in its menu.
    int ButtonId = 0;
    /// The price face and the watch-a-video face.
    std::array<Handle<SceneObject>, 2> UIParents;
    Handle<Image> SelectImage;
    Orvanel::ButtonFunction ButtonFunction = Orvanel::ButtonFunction::DrawType;

    // Set by the menu.
    Maps Map = Maps::Trochel;
    Handle<Orvanel::Menu> Menu;

    int Id() const { return ButtonId; }

    /// Selects a bought item, asks for the video of an offered one, and buys any other if the coins suffice.
    void OnClick();
    /// Keep the machine from taking the press for a hold.
    void PointerDown();
    void PointerUp();

    void Unlock();
    void UnlockButton() { Unlock(); }
    /// An initial selection restores the stored choice: it is neither reported nor felt.
    void Select(bool isInitial);
    void SelectButton(bool isInitial) { Select(isInitial); }
    void Unselect();
    /// Offers the item for a video, or stops doing so. The face follows once a video has been ready.
    void SetRewarded(bool isRewarded);

    bool IsPurchased() const { return m_IsPurchased; }
    /// Offered for a video and not bought.
    bool GetPopUpRewardedStatus() const { return m_IsRewarded && !m_IsPurchased; }
    Sprite GetIconSprite() const;

    static EconomyCurrencySpent DrawTypeToEconomy(Orvanel::ButtonFunction function);

private:
    void OnStart() override;
    void OnFrame() override;

    bool m_IsPurchased = false;
    bool m_IsRewarded = false;
    bool m_RewardedReady = false;
};

} // namespace Orvanel
