/*
 * Drives the screen around one active tab, whose map decides which slots are listed and which slot
 * is for sale. Tab and cell taps both end in Select, which sets the container's border and the
 * gallery's preview; the preview's event then updates the resale price. The offer of a new slot
 * appears only when the locked cell is tapped. While no video is ready, OnFrame keeps asking and
 * completes the offer later.
 */
#include "collections/arthouse/ArtHousePanel.h"

#include "collections/ArtManager.h"
#include "collections/arthouse/ArtHouseElementContainer.h"
#include "collections/arthouse/ArtHouseFilter.h"
#include "collections/arthouse/ArtHouseManager.h"
#include "collections/arthouse/GallerySlots.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "core/analytics/Analytics.h"
#include "economy/UsableLook.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/GuiManager.h"
#include "screens/PlayPanel.h"

#include <fmt/core.h>

namespace Orvanel {
namespace {

ArtHouseManager& Gallery() {
    return *ArtHouseManager::Instance();
}

bool HasPhotos(const ArtHouseFilter* tab) {
    return ArtManager::Instance()->GetPhotoCount(tab->Index) > 0;
}

} // namespace

void ArtHousePanel::Initialize() {
    // Subscribed once here; later rebuilds call RefreshTabs directly.
    Gallery().PreviewItemChanged.Subscribe(this, &ArtHousePanel::OnPreviewItemChanged);
    RefreshTabs();
}

void ArtHousePanel::RefreshTabs() {
    for (ArtHouseFilter* tab : Filters) {
        const bool hasPhotos = HasPhotos(tab);
        tab->Object().SetActive(hasPhotos);
        tab->SetIsActive(hasPhotos);
        if (hasPhotos) {
            // Initialize clears the tab that was activated just above. m_ActiveFilter still points
            // at the last tab with photos until Open activates the first.
            tab->Initialize(Gallery().Inventory(), nullptr);
        }
    }
}

void ArtHousePanel::Open(bool sendEvent) {
    Object().Show();
    if (sendEvent) {
        Analytics::Instance()->SendArtHouseOpen();
    }
    IgnoreClickImage->Hide();

    const auto first = std::ranges::find_if(Filters, HasPhotos);
    if (first == Filters.end()) {
        GuiManager::Instance()->PlayPanel->CloseArtHouseButton();
        ExitClick();
        return;
    }
    (*first)->SetIsActive(true);
    // Relies on the activation just above, which made this tab m_ActiveFilter.
    FilterSelected(ArtItem::NoIndex);
}

void ArtHousePanel::Close() {
    Object().Hide();
    Analytics::Instance()->SendArtHouseClose();
    IgnoreClickImage->Hide();
    for (ArtHouseFilter* tab : Filters) {
        tab->Clear();
    }
}

void ArtHousePanel::SetActiveFilter(ArtHouseFilter& filter) {
    // Tapping the active tab again passes the same filter; without the comparison it would be
    // cleared right after being activated.
    if (ArtHouseFilter* previous = std::exchange(m_ActiveFilter, filter); previous && previous != &filter) {
        previous->Clear();
    }
}

void ArtHousePanel::FilterSelected(int slot) {
    if (slot == ArtItem::NoIndex) {
        HideSlotOffer();
    }
    // NoIndex is -1, so it becomes slot 0.
    const ArtItem item{m_ActiveFilter->Index, std::max(slot, 0)};
    UpdateElementContainer(item);
    // Must follow the rebuild, because ClearItems in there resets the selection.
    Select(item);
    // Otherwise an empty or locked slot, tapped earlier, would leave this artwork without its button.
    RewardedSellButton->Object().SetActive(Gallery().IsArtwork(item));
}

void ArtHousePanel::UpdateElementContainer(ArtItem focusItem) {
    ElementContainer->ClearItems();
    if (m_ActiveFilter) {
        ElementContainer->CreateItems(m_ActiveFilter->GetItems());
        ElementContainer->SetStartingScreen(focusItem);
    }
}

void ArtHousePanel::ItemSelected(ArtItem item, bool isStorage, bool isEmpty) {
    if (!ElementContainer) {
        return;
    }
    Select(item);
    // Only an artwork can be resold, so both the locked slot and an empty one hide the button.
    RewardedSellButton->Object().SetActive(!isStorage && !isEmpty);
    if (isStorage) {
        OfferSlot(item.Map);
    } else {
        HideSlotOffer();
    }
    ElementContainer->Refresh();
}

void ArtHousePanel::Select(ArtItem item) {
    ElementContainer->SetSelectedArtHouseItem(item);
    Gallery().PreviewItem(item);
}

void ArtHousePanel::OnPreviewItemChanged(ArtItem item) {
    PriceText->Object().Show();
    PriceText->SetText(fmt::format("SELL AGAIN {}", Gallery().ResalePrice(item)));
}

void ArtHousePanel::ExitClick() {
    GuiManager::Instance()->CloseArtHouse();
}

void ArtHousePanel::UnlockClick() {
    // Taken before UnlockSlot adds the slot, since the next price is asked for by map and the
    // analytics event must report what was paid.
    const int price = GallerySlots::NextPrice(m_ActiveFilter->Index);
    if (Registry::CoinCount() < price) {
        return;
    }
    // A price of 300 is booked as a change of -300.
    GameManager::Instance()->UpdateCoinsDiff(WrappingMultiply(price, -1), true);
    Analytics::Instance()->SendCurrencySpent(EconomyCurrencySpent::ArtHouseSlot, price);
    UnlockSlot();
}

void ArtHousePanel::ClaimSlot() {
    GameManager::Instance()->PlayRewardedVideo(RewardReason::ArtHouseNewSlot);
}

void ArtHousePanel::RewardedSellArt() {
    // Keeps the player from watching a video for a sale that would be refused.
    if (Gallery().CanSellArt()) {
        GameManager::Instance()->PlayRewardedVideo(RewardReason::ArtHouseSellArt);
    }
}

void ArtHousePanel::UnlockSlot() {
    if (!m_ActiveFilter) {
        return;
    }
    const Maps map = m_ActiveFilter->Index;
    // The count before the addition is the new slot's index: with slots 0 to 2, the new one is 3.
    const int newSlot = GallerySlots::Count(map);
    GallerySlots::Add(map);
    Analytics::Instance()->SendArtHouseSlotBuyEvent(map, newSlot);
    // Needed here because FilterSelected hides the offer only for NoIndex, and below it gets a
    // real slot.
    HideSlotOffer();
    // ReInitialize rather than Initialize, which would deactivate the tab.
    m_ActiveFilter->ReInitialize(Gallery().Inventory(), nullptr);
    FilterSelected(newSlot);
}

void ArtHousePanel::OnEnable() {
    Listen(EventManager::Hub().UpdateCoinEvent, &ArtHousePanel::RefreshSlotPrice);
}

void ArtHousePanel::OnStart() {
    // Remembered before OfferSlot can move the button to the middle.
    m_UnlockButtonDefaultPosition = UnlockButton->Object().Position();
}

void ArtHousePanel::OnFrame() {
    // The flag is tested first, so readiness is asked for only while an offer waits for a video.
    if (m_RewardedNotReady && GameManager::Instance()->RewardedReady()) {
        OfferSlotVideo();
        RefreshSlotPrice();
    }
}

void ArtHousePanel::OfferSlot(Maps map) {
    ShowSlotPrice(map);
    UnlockButton->Object().Show();
    if (GameManager::Instance()->RewardedReady()) {
        OfferSlotVideo();
        return;
    }
    m_RewardedNotReady = true;
    // Alone, the button stands in the middle, where the other would overlap it.
    WatchWinButton->Object().Hide();
    MoveUnlockButton(0);
}

void ArtHousePanel::ShowSlotPrice(Maps map) {
    const int price = GallerySlots::NextPrice(map);
    UnlockText->SetText("<sprite index=0> " + GameManager::FormatNumber(price));
    // Having exactly the price is enough, in agreement with the test in UnlockClick.
    UsableLook::Show(*UnlockButton, *UnlockText, *UnlockButtonImage, UnlockButtonImages,
                     Registry::CoinCount() >= price);
}

void ArtHousePanel::RefreshSlotPrice() {
    // A hidden unlock button means that no slot is on offer, so a coin change needs no new price.
    if (m_ActiveFilter && UnlockButton->Object().IsActive()) {
        ShowSlotPrice(m_ActiveFilter->Index);
    }
}

void ArtHousePanel::OfferSlotVideo() {
    m_RewardedNotReady = false;
    MoveUnlockButton(m_UnlockButtonDefaultPosition.x);
    WatchWinButton->Object().Show();
}

void ArtHousePanel::HideSlotOffer() {
    // Also ends the wait in OnFrame, which would otherwise bring the video button back once a
    // video is ready.
    m_RewardedNotReady = false;
    UnlockButton->Object().Hide();
    WatchWinButton->Object().Hide();
}

void ArtHousePanel::MoveUnlockButton(float worldX) {
    Vec3 position = UnlockButton->Object().Position();
    position.x = worldX;
    UnlockButton->Object().SetPosition(position);
}

} // namespace Orvanel
