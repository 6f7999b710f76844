#pragma once

#include "collections/PhotoId.h"
#include "collections/arthouse/ArtItem.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/ui/Sprite.h"

#include <map>
#include <string>
#include <vector>

namespace Orvanel {

class Image;

/// The gallery behind the art-house screen: the stored photos as artworks, the one that is selected and shown in the
/// large preview, and its resale.
class ArtHouseManager final : public SceneSingleton<ArtHouseManager> {
public:
    // Set by the scene.
    Handle<Image> PreviewSpriteRenderer;
    Sprite LockSprite;
    Sprite EmptySprite;

    Event<ArtItem> PreviewItemChanged;

    bool IsArtHouseOpen() const { return m_IsArtHouseOpen; }
    void SetIsArtHouseOpen(bool open) { m_IsArtHouseOpen = open; }

    /// The first build, which also starts the screen.
    void Initialize();
    /// Builds the gallery anew after the photos have changed.
    void ReInitialize();

    /// The artworks, by map and then by index.
    const std::vector<ArtItem>& Inventory() const { return m_Inventory; }
    bool IsArtwork(ArtItem item) const { return m_ItemIds.contains(item); }
    /// The photo that hangs in a place; for a place without one, the id of the same map and number.
    PhotoId GetItemId(ArtItem item) const;
    /// What the artwork resells for; 0 for an empty or locked slot.
    int ResalePrice(ArtItem item) const;
    /// Empty for an id that is no artwork's.
    Sprite GetSpriteWithId(const std::string& id) const;

    /// May be an empty or a locked slot.
    ArtItem SelectedItem() const { return m_SelectedItem; }
    /// Selects the item and shows it in the preview.
    void PreviewItem(ArtItem item);

    /// False for a slot without an artwork, and when the balance could not hold the price.
    bool CanSellArt() const;
    /// Resells the selected artwork if it can be sold, and shows the art house afresh.
    void SellArt();

    /// The picture in a photo's file; empty, with a warning, when there is none.
    static Sprite GetSingleItemSprite(PhotoId photo);
    /// None when the file is missing or is no picture.
    static std::shared_ptr<const Bitmap> LoadTexture(PhotoId photo);
    static Sprite TextureToSprite(std::shared_ptr<const Bitmap> texture);
    /// Deletes a photo's file. Its sprite stays until the next build.
    static void DestroySprite(PhotoId photo);

private:
    void OnStart() override { Initialize(); }

    void BuildInventory();
    void HangPhotos(Maps map);
    void PreviewFirstItems();
    void Resell(ArtItem item);

    std::map<std::string, Sprite> m_ArtSprites;
    std::vector<ArtItem> m_Inventory;
    std::map<ArtItem, PhotoId> m_ItemIds;
    ArtItem m_SelectedItem;
    bool m_IsArtHouseOpen = false;
};

} // namespace Orvanel
