/*
 * Loads the stored photos of each map, hangs those that have a picture in consecutive places, and
 * remembers which photo hangs where. Previewing an item also selects it, and the selection is what
 * SellArt resells. A sale passes through a mark, the price, the coins and, after the commit, the
 * file, in that order. Sold or not, the gallery is then rebuilt and the panel opened again.
 */
#include "collections/arthouse/ArtHouseManager.h"

#include "collections/ArtManager.h"
#include "collections/DealMark.h"
#include "collections/arthouse/ArtHousePanel.h"
#include "collections/arthouse/ArtPanelElement.h"
#include "collections/arthouse/GallerySlots.h"
#include "collections/arthouse/PhotoPictures.h"
#include "core/GameManager.h"
#include "core/analytics/Analytics.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "screens/GuiManager.h"

namespace Orvanel {
namespace {

ArtHousePanel& Panel() {
    return *GuiManager::Instance()->ArtHousePanel;
}

void WarnOfMissingPhoto(PhotoId photo) {
    Log::Warning("That path does not have saved sprite: {}", ArtManager::FileId(photo));
}

} // namespace

void ArtHouseManager::Initialize() {
    BuildInventory();
    // The panel subscribes to PreviewItemChanged only in its Initialize below, so on the first
    // build these previews do not reach it.
    PreviewFirstItems();
    Panel().Initialize();
}

void ArtHouseManager::ReInitialize() {
    BuildInventory();
    PreviewFirstItems();
    Panel().RefreshTabs();
}

void ArtHouseManager::BuildInventory() {
    m_ArtSprites.clear();
    m_Inventory.clear();
    m_ItemIds.clear();
    for (const Maps map : AllMaps) {
        HangPhotos(map);
    }
}

void ArtHouseManager::HangPhotos(Maps map) {
    const int slots = GallerySlots::Count(map);
    ArtItem item{map, 0};
    int expected = 0;
    for (const int number : ArtManager::Instance()->PhotoNumbers(map)) {
        // Warns of gaps in the file numbers, but only below the slot count. With 4 slots and files
        // 0, 2 and 5, it warns of 1 and 3; the three photos hang at 0, 1 and 2.
        for (; expected < std::min(number, slots); ++expected) {
            WarnOfMissingPhoto({map, expected});
        }
        // Saturates so that the largest possible file number does not overflow.
        expected = SaturatingAdd(number, 1);
        if (Sprite sprite = GetSingleItemSprite({map, number})) {
            m_ArtSprites[item.SpriteId()] = std::move(sprite);
            m_Inventory.push_back(item);
            m_ItemIds[item] = {map, number};
            // Advances only for a photo that loaded, which keeps the places free of gaps.
            ++item.Index;
        }
    }
}

void ArtHouseManager::PreviewFirstItems() {
    // An earlier selection survives this return, but it can no longer be sold, because IsArtwork
    // finds nothing in the emptied gallery.
    if (m_ArtSprites.empty()) {
        return;
    }
    for (const Maps map : AllMaps) {
        // Each preview replaces the one before, so the last map's first place ends up selected.
        PreviewItem({map, 0});
    }
}

PhotoId ArtHouseManager::GetItemId(ArtItem item) const {
    return IsArtwork(item) ? m_ItemIds.at(item) : PhotoId{item.Map, item.Index};
}

int ArtHouseManager::ResalePrice(ArtItem item) const {
    // An empty slot's index can be the file number of another artwork.
    return IsArtwork(item) ? ArtManager::Instance()->GetPhotoPrice(GetItemId(item)) : 0;
}

Sprite ArtHouseManager::GetSpriteWithId(const std::string& id) const {
    const auto found = m_ArtSprites.find(id);
    return found == m_ArtSprites.end() ? Sprite() : found->second;
}

void ArtHouseManager::PreviewItem(ArtItem item) {
    const Sprite artwork = GetSpriteWithId(item.SpriteId());
    // The locked cell's index is at or above the slot count, which picks the lock.
    const Sprite& sign = item.Index < GallerySlots::Count(item.Map) ? EmptySprite : LockSprite;
    PreviewSpriteRenderer->Object().SetLocalScale(artwork ? 1 : ArtPanelElement::SignScale);
    PreviewSpriteRenderer->SetSprite(artwork ? artwork : sign);
    // Set before the event, so that a listener asking for SelectedItem gets the new one.
    m_SelectedItem = item;
    PreviewItemChanged.Raise(item);
}

bool ArtHouseManager::CanSellArt() const {
    return IsArtwork(m_SelectedItem) && GameManager::Instance()->CanTake(ResalePrice(m_SelectedItem));
}

void ArtHouseManager::SellArt() {
    // Checked again here, although the panel checks before it starts the video.
    if (CanSellArt()) {
        Resell(m_SelectedItem);
    }
    ReInitialize();
    Panel().Open(true);
}

void ArtHouseManager::Resell(ArtItem item) {
    const PhotoId photo = GetItemId(item);
    // Read before RemovePrice takes it away; the coins and the analytics event both need it.
    const int price = ResalePrice(item);
    // Without the mark a kill could leave the photo without its price; the player keeps it unsold instead.
    if (!DealMark::Set(photo, DealMark::Deal::Resale)) {
        Log::Error("The photo {} could not be sold again.", ArtManager::FileId(photo));
        return;
    }
    ArtManager::Instance()->RemovePrice(photo);
    GameManager::Instance()->UpdateCoinsDiff(price, true);
    // The file goes only once the coins are saved, so that a kill leaves the player one or the other.
    Services::Get().Preferences->AfterCommit([photo] {
        DestroySprite(photo);
        // The mark goes last, so that a kill before the file is deleted still leaves it set.
        DealMark::Clear(photo, DealMark::Deal::Resale);
    });
    GuiManager::Instance()->UpdateTotalMoneyAnimation(Vec3(0));
    Analytics::Instance()->SendCurrencyEarned(EconomyCurrencyEarned::SellArtHouse, price);
}

Sprite ArtHouseManager::GetSingleItemSprite(PhotoId photo) {
    Sprite sprite = TextureToSprite(LoadTexture(photo));
    // The empty sprite is also what makes HangPhotos pass over the photo.
    if (!sprite) {
        WarnOfMissingPhoto(photo);
    }
    return sprite;
}

std::shared_ptr<const Bitmap> ArtHouseManager::LoadTexture(PhotoId photo) {
    return PhotoPictures::Load(photo);
}

Sprite ArtHouseManager::TextureToSprite(std::shared_ptr<const Bitmap> texture) {
    return Sprite::FromBitmap(std::move(texture));
}

void ArtHouseManager::DestroySprite(PhotoId photo) {
    PhotoPictures::Delete(photo);
}

} // namespace Orvanel
