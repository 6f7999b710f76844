#pragma once

#include "collections/PhotoId.h"

#include <string_view>

/// An empty file beside a photo for as long as a sale or a resale of it is under way. The coins and the photo cannot
/// be saved in one step; after a kill between the two, the mark tells the next start how to finish the deal.
namespace Orvanel::DealMark {

enum class Deal {
    /// The photo is written before its price and the sale's coins are saved. Until then it is a draft.
    Sale,
    /// The photo is deleted only after its price has left the saved game with the payment for it.
    Resale,
};

/// False when the mark could not be written.
bool Set(PhotoId photo, Deal deal);
bool IsSet(PhotoId photo, Deal deal);
void Clear(PhotoId photo, Deal deal);

/// Whether a file of the photo folder is a mark, of any photo.
bool IsMark(std::string_view file);

} // namespace Orvanel::DealMark
