/*
 * Holds the accessory shop's state and keeps three records in step: the flags on the items, the
 * map of equipped items by category, and the saved entries in the Registry. At the start it
 * restores the flags from the save and then starts the panel, whose taps come back as calls to
 * equip, unlock and preview. Previewing raises an event for the labels and swaps the model on the
 * stand.
 */
#include "collections/shop/ShopManager.h"

#include "collections/shop/ShopFilter.h"
#include "collections/shop/ShopPanel.h"
#include "core/CameraManager.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "core/config/Config.h"
#include "core/utilities/Extensions.h"
#include "core/utilities/Layer.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/VirtualCamera.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "screens/GuiManager.h"

namespace Orvanel {
namespace {

/// Degrees a second.
constexpr float TurningSpeed = 40;

void Dress(MeshRenderer* renderer, const MaterialPtr& material) {
    if (renderer && material) {
        renderer->Material = material;
    }
}

} // namespace

void ShopManager::OnCreate() {
    Config& config = Config::Instance();
    config.OnRemoteConfigInited.Subscribe(this, &ShopManager::OnRemoteConfigReady);
    // The configuration may have arrived before the subscription, and then the event could already
    // be over.
    if (config.RemoteConfigInited()) {
        ReadRemoteConfig();
    }
}

void ShopManager::OnFrame() {
    if (!MouseDownOnDummyArea) {
        // Scaled by the frame time, so the frame rate does not matter: 0.02 seconds turn it by 0.8
        // degrees.
        TurnPreview(TurningSpeed * Time::FrameTime());
    }
}

void ShopManager::SetIsShopOpen(bool open) {
    if (open != m_IsShopOpen) {
        m_IsShopOpen = open;
        OnIsShopOpenChanged();
    }
}

void ShopManager::OnIsShopOpenChanged() {
    CameraManager& cameras = *CameraManager::Instance();
    cameras.ChangeCameraWithBlend(m_IsShopOpen ? *Camera : *cameras.VirtualCameras.at(Registry::ActiveMapIndex()), 0);
}

void ShopManager::Initialize() {
    for (ShopItem& item : ShopInventory.Items) {
        Restore(item);
    }
    // One save covers the changes of the whole loop.
    Registry::Save();
    GuiManager::Instance()->ShopPanel->Initialize();
}

void ShopManager::Restore(ShopItem& item) {
    // A starting item is equipped here just once, while the save does not list it as owned. On
    // later starts the player's own choice stands.
    if (item.InitiallyOwned && !Registry::IsOwnedAccessory(item.UniqueName)) {
        Registry::AddToOwnedAccessories(item.UniqueName);
        Registry::AddToEquippedAccessories(item.UniqueName);
    }
    item.IsOwned = Registry::IsOwnedAccessory(item.UniqueName);
    item.IsEquipped = Registry::IsEquippedAccessory(item.UniqueName);
    if (item.IsEquipped) {
        // If the save lists two equipped items of one category, the later one in the catalogue
        // wins, and this call removes the earlier.
        EquipShopItem(item);
    }
}

ShopItem* ShopManager::GetShopItem(std::string_view name) {
    const auto found = std::ranges::find(ShopInventory.Items, name, &ShopItem::UniqueName);
    // The pointer leads into the vector, as do those in the tabs and in m_EquippedItems, so Items
    // must not grow or shrink once the shop has started.
    return found == ShopInventory.Items.end() ? nullptr : &*found;
}

bool ShopManager::IsOwned(std::string_view name) {
    const ShopItem* item = GetShopItem(name);
    return item && item->IsOwned;
}

bool ShopManager::IsEquipped(std::string_view name) {
    const ShopItem* item = GetShopItem(name);
    return item && item->IsEquipped;
}

void ShopManager::SetOwnedItem(std::string_view name) {
    if (ShopItem* item = GetShopItem(name)) {
        item->IsOwned = true;
        StoreOwnership(*item);
    }
}

void ShopManager::StoreOwnership(const ShopItem& item) {
    Registry::AddToOwnedAccessories(item.UniqueName);
    Registry::Save();
}

void ShopManager::SetEquippedItem(std::string_view name) {
    if (ShopItem* item = GetShopItem(name)) {
        item->IsEquipped = true;
        Registry::AddToEquippedAccessories(item->UniqueName);
        EquipShopItem(*item);
        // Saved last, so that the new entry and the removal of the old one are flushed together.
        // Ownership is not checked here; that is up to the caller.
        Registry::Save();
    }
}

void ShopManager::EquipShopItem(ShopItem& item) {
    // The first use of a category inserts null, so there is nothing to release. CategoryCombine is
    // a key of its own: equipping such an item leaves the one of Category1 in place.
    ShopItem* previous = std::exchange(m_EquippedItems[item.ItemCategory], &item);
    // Equipping the same item again must not clear its own flag.
    if (previous && previous != &item) {
        previous->IsEquipped = false;
        Registry::RemoveFromEquippedAccessories(previous->UniqueName);
    }
}

ShopItem* ShopManager::GetEquippedItem(ShopItemCategory category) const {
    return m_EquippedItems.contains(category) ? m_EquippedItems.at(category) : nullptr;
}

bool ShopManager::IsAllOwned() const {
    return std::ranges::all_of(ShopInventory.Items, &ShopItem::IsOwned);
}

ShopItem* ShopManager::GetGiftBoxItem() {
    std::vector<ShopItem*> firsts;
    for (ShopItem& item : ShopInventory.Items) {
        // With unowned items A and B of Category1 and C of Category3, the list becomes A, C; B has
        // to wait until A is owned.
        if (!item.IsOwned && std::ranges::count(firsts, item.ItemCategory, &ShopItem::ItemCategory) == 0) {
            firsts.push_back(&item);
        }
    }
    if (firsts.empty()) {
        return nullptr;
    }
    ShopItem* gift = firsts[Random::Range(0, Count(firsts))];
    SetOwnedItem(gift->UniqueName);
    GameManager::Instance()->LastReceivedGift = gift;
    return gift;
}

int ShopManager::GetOwnedItemCount() {
    const ShopFilter* tab = GuiManager::Instance()->ShopPanel->ActiveFilter();
    // Starting items do not raise the price: of three owned items, one of them a starting item,
    // two count.
    const auto isUnlocked = [](const ShopItem* item) { return item->IsOwned && !item->InitiallyOwned; };
    return tab ? static_cast<int>(std::ranges::count_if(tab->GetItems(), isUnlocked)) : 0;
}

int ShopManager::GetUnlockRandomPrice(const std::optional<std::string>& tabId) const {
    return m_Prices.UnlockPrice(tabId, GetOwnedItemCount());
}

int ShopManager::GetWatchAndRewardCoinPrice(const std::optional<std::string>& tabId) const {
    return m_Prices.WatchAndRewardAmount(GetUnlockRandomPrice(tabId));
}

void ShopManager::PreviewItem(const ShopItem& item) {
    // Raised before the style is looked up, so the labels change even for a category without a
    // style, while the stand keeps its last model.
    PreviewItemChanged.Raise(item);
    const auto style = std::ranges::find(PlatformCategoryStyles, item.ItemCategory, &PlatformCategoryStyle::Category);
    if (style == PlatformCategoryStyles.end()) {
        return;
    }
    PlaceModel(item.PreviewPrefab, style->Parent);
    Dress(Stand, style->StandMaterial);
    Dress(BGPlane, style->BGMaterial);
}

void ShopManager::PlaceModel(const Template& model, SceneObject* parent) {
    if (SceneObject* previous = std::exchange(m_CurrentPreviewObj, {})) {
        previous->Destroy();
    }
    if (model) {
        m_CurrentPreviewObj = model.Instantiate(parent);
        m_CurrentPreviewObj->SetLocalPosition(Vec3(0));
        m_CurrentPreviewObj->SetLocalRotation(NoRotation);
        Extensions::SetLayerRecursively(*m_CurrentPreviewObj, IndexOf(Layer::ShopPlatform));
    }
}

void ShopManager::TurnPreview(float degrees) {
    if (RotatorParent) {
        RotatorParent->RotateLocal(Axis::Up, degrees);
    }
}

} // namespace Orvanel
