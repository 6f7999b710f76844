/*
 * Forms the picture key from the gallery index, not the photo's file number.
 */
#include "collections/arthouse/ArtItem.h"

#include "collections/ArtManager.h"

namespace Orvanel {

std::string ArtItem::SpriteId() const {
    return ArtManager::FileId({Map, Index});
}

} // namespace Orvanel
