#pragma once

#include "collections/arthouse/ArtItem.h"
#include "platform/scene/SceneObject.h"

namespace Orvanel {

class Image;
class Text;

/// A cell of the art house's pages: an artwork, an empty slot, or the locked slot that is on sale.
class ArtPanelElement final : public Component {
public:
    /// The scale of the lock and of the sign of an empty slot, here and in the large preview.
    static constexpr float SignScale = 0.5f;

    // Set by the scene.
    /// Kept hidden; an artwork is not equipped.
    Handle<Image> Selected;
    Handle<Image> Item;
    Handle<Image> Border;
    /// The locked slot's price tag.
    Handle<SceneObject> PricePanel;
    Handle<Text> PriceText;

    ArtItem ShopItem() const { return m_ShopItem; }
    void SetShopItem(ArtItem item) { m_ShopItem = item; }
    /// The cell is the locked slot.
    bool IsStorage() const { return m_IsStorage; }
    bool IsEmpty() const { return m_IsEmpty; }
    int Price() const { return m_Price; }

    /// Makes the cell an artwork.
    void Load(ArtItem item);
    /// Makes it the locked slot or, at a price of 0 or less, an empty one.
    void Load(ArtItem item, int price);
    void Refresh();
    void SetEnableBorder(bool shown);
    void ItemClick();

private:
    std::string ID() const { return m_ShopItem.SpriteId(); }

    ArtItem m_ShopItem;
    bool m_IsStorage = false;
    bool m_IsEmpty = false;
    int m_Price = 0;
};

} // namespace Orvanel
