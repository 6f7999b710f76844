#pragma once

#include "collections/PhotoId.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace Orvanel {

/// The record of which photos exist and what they sold for, and its two strings in the saved game.
class PhotoLedger final {
public:
    /// Reads the saved game and brings it in line with the photos that are really there: the counts become theirs,
    /// and the prices of photos that are gone are dropped.
    void Load(std::set<PhotoId> photos);
    /// Reads the saved game and changes nothing of it, for when the photos cannot be looked at: they are taken to be
    /// those with a price.
    void LoadAsSaved();
    /// The prices in the saved game as it was last read or written.
    static std::map<PhotoId, int> SavedPrices();

    std::vector<int> Numbers(Maps map) const;
    int Count(Maps map) const;
    /// 0 when none is recorded.
    int Price(PhotoId photo) const;

    /// The id for a map's next photo: its photo count or, when that number is taken, the lowest free one. A resold
    /// photo whose file is still to go holds its number too.
    PhotoId NextId(Maps map, const std::function<bool(PhotoId)>& isBeingResold) const;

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
