#include "platform/graphics/Bitmap.h"

namespace Orvanel {

Bitmap16 Widen(const Bitmap& bitmap) {
    const auto widen = [](std::uint8_t value) {
        return static_cast<std::uint16_t>(value * (Bitmap16::Full / Bitmap::Full));
    };
    Bitmap16 wide(bitmap.Width(), bitmap.Height());
    std::ranges::transform(bitmap.Pixels(), wide.Data(), [&](Bitmap::Pixel pixel) {
        return Bitmap16::Pixel{widen(pixel.R), widen(pixel.G), widen(pixel.B), widen(pixel.A)};
    });
    return wide;
}

} // namespace Orvanel
