#pragma once

#include "core/Maps.h"

/// How many photos each map's gallery can hold, and what one more slot costs.
namespace Orvanel::GallerySlots {

/// No slot is on sale beyond this, and a larger stored count reads as this.
inline constexpr int MaxCount = 999;

/// From 1 to MaxCount, whatever is stored: a map without a slot could never get the photo that opens its tab.
int Count(Maps map);
/// Stores and flushes one more slot for the map.
void Add(Maps map);
/// The price of the map's next slot.
int NextPrice(Maps map);

} // namespace Orvanel::GallerySlots
