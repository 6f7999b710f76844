#pragma once

#include "collections/shop/PlatformCategoryStyle.h"
#include "collections/shop/ShopItem.h"
#include "collections/shop/ShopPrices.h"
#include "platform/scene/SceneSingleton.h"

#include <map>

namespace Orvanel {

class MeshRenderer;
class VirtualCamera;

/// The accessory shop: its catalogue, what the player owns and has equipped, the price of the next random unlock, and
/// the turning stand on which an accessory is previewed.
class ShopManager final : public SceneSingleton<ShopManager> {
public:
    // Set by the scene.
    Orvanel::ShopInventory ShopInventory;
    std::vector<PlatformCategoryStyle> PlatformCategoryStyles;
    Handle<VirtualCamera> Camera;
    Handle<MeshRenderer> Stand;
    /// Turns, with the model below it.
    Handle<SceneObject> RotatorParent;
    Handle<MeshRenderer> BGPlane;

    Event<const ShopItem&> PreviewItemChanged;
    /// The player is holding the model, so it does not turn by itself.
    bool MouseDownOnDummyArea = false;

    bool IsShopOpen() const { return m_IsShopOpen; }
    /// A change cuts to the shop's camera, or back to the active map's.
    void SetIsShopOpen(bool open);

    /// Restores what is owned and equipped, and starts the screen.
    void Initialize();

    // A name that no item carries is ignored, is not owned and is not equipped.
    ShopItem* GetShopItem(std::string_view name);
    bool IsOwned(std::string_view name);
    bool IsEquipped(std::string_view name);
    /// Both store and flush the change.
    void SetOwnedItem(std::string_view name);
    void SetEquippedItem(std::string_view name);
    /// Saves the item as owned while the shop still shows it locked, so that one that is paid for cannot be lost.
    static void StoreOwnership(const ShopItem& item);

    /// Takes the item's category from the item that holds it. The item's own flag and saved entry are the caller's.
    void EquipShopItem(ShopItem& item);
    /// Nothing outside the shop wears an accessory, so this has nothing to do.
    void OnEquipShopItem(const ShopItem& /*item*/) {}
    ShopItem* GetEquippedItem(ShopItemCategory category) const;
    bool IsAllOwned() const;
    /// Gives the first unowned item of a random category that has one. None when everything is owned.
    ShopItem* GetGiftBoxItem();

    void ReadRemoteConfig() { m_Prices.ReadRemoteConfig(); }
    void OnRemoteConfigReady() { ReadRemoteConfig(); }
    /// How many items of the screen's active tab the player has unlocked.
    static int GetOwnedItemCount();
    /// By the tab's price record and the active tab's unlocks.
    int GetUnlockRandomPrice(const std::optional<std::string>& tabId) const;
    int GetWatchAndRewardCoinPrice(const std::optional<std::string>& tabId) const;

    /// Raises PreviewItemChanged, and puts the item's model on the stand in its category's style.
    void PreviewItem(const ShopItem& item);
    /// About the model's own up axis.
    void TurnPreview(float degrees);

private:
    void OnCreate() override;
    void OnStart() override { Initialize(); }
    void OnFrame() override;

    void OnIsShopOpenChanged();
    void Restore(ShopItem& item);
    void PlaceModel(const Template& model, SceneObject* parent);

    bool m_IsShopOpen = false;
    Handle<SceneObject> m_CurrentPreviewObj;
    std::map<ShopItemCategory, ShopItem*> m_EquippedItems;
    ShopPrices m_Prices;
};

} // namespace Orvanel
