#pragma once

#include "core/ButtonType.h"
#include "core/Maps.h"

/// How many levels of each upgrade were paid for on each map. A level that is missing, negative or not a number reads
/// as 0.
namespace Orvanel::StoredLevels {

int Read(Maps map, ButtonType type);
/// Saves one more level, and returns it.
int Advance(Maps map, ButtonType type);

} // namespace Orvanel::StoredLevels
