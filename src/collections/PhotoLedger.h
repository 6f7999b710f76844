#pragma once

#include "collections/PhotoId.h"

#include <map>
#include <set>
#include <vector>

namespace Orvanel {

/// The record of which photos exist and what they sold for, and its two strings in the saved game.
class PhotoLedger final {
public:
    /// Reads the saved game and brings it in line with the photos that are really there: the counts become theirs,
    /// and the prices of photos that are gone are dropped.
    void Load(std::set<PhotoId> readablePhotos);

    std::vector<int> Numbers(Maps map) const;
    int Count(Maps map) const;
    /// 0 when none is recorded.
    int Price(PhotoId photo) const;

    /// The id for a map's next photo: its photo count or, when that number is taken, the lowest free one.
    PhotoId NextId(Maps map) const;

    /// Both store and flush the change.
    void Add(PhotoId photo, int price);
    void Remove(PhotoId photo);

private:
    void SavePhotoCount() const;
    void SavePhotoPrices() const;

    std::set<PhotoId> m_Photos;
    std::map<PhotoId, int> m_Prices;
};

} // namespace Orvanel
