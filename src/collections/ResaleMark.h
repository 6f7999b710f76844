#pragma once

#include "collections/PhotoId.h"

/// An empty file beside a photo for as long as its resale is under way. The coins and the photo cannot be saved in one
/// step; after a kill between the two, the mark tells the next start to finish the resale.
namespace Orvanel::ResaleMark {

void Set(PhotoId photo);
bool IsSet(PhotoId photo);
void Clear(PhotoId photo);

} // namespace Orvanel::ResaleMark
