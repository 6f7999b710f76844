#pragma once

#include "platform/scene/SceneObject.h"

namespace Orvanel {

class Image;
class Text;
struct ShopItem;

/// A cell of the shop's pages: one accessory.
class ShopPanelElement final : public Component {
public:
    // Set by the scene.
    /// The mark of an equipped item.
    Handle<Image> Selected;
    /// The icon of an owned item, that of a locked one, and the question mark of a secret one.
    Handle<Image> Item;
    Handle<Image> Preview;
    Handle<Image> Qm;
    Handle<Image> BonusShape;
    /// Sets apart the items of the combined category, which every tab shows.
    Handle<Image> CombineMark;
    /// Marks the selection, and sweeps over the page during an unlock.
    Handle<Image> Border;
    Handle<Text> BonusText;

    Orvanel::ShopItem* ShopItem() const { return m_ShopItem; }

    void Load(Orvanel::ShopItem& item);
    /// Shows whether the item is owned and equipped now.
    void Refresh();
    void SetEnableBorder(bool shown);
    void ItemClick();

private:
    Orvanel::ShopItem* m_ShopItem = nullptr;
};

} // namespace Orvanel
