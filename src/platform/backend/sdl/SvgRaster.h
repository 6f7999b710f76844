#pragma once

#include "platform/graphics/Bitmap.h"

#include <string_view>

namespace Orvanel {

/// An SVG picture at a width, as high as its proportions make it (rounded up). Empty when it cannot be read.
Bitmap RasteriseSvg(std::string_view svg, int width);

} // namespace Orvanel
