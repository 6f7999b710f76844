#pragma once

#include "core/Maps.h"
#include "platform/base/Color.h"

#include <vector>

/// The colours that the maps share, from assets/data/palette.json.
namespace Orvanel::Palette {

/// The colour of each pen level.
std::vector<Color> PenColors();

/// A map's ground colours and their prices, by background id.
std::vector<Color> BackgroundColors(Maps map);
std::vector<int> BackgroundCosts(Maps map);

} // namespace Orvanel::Palette
