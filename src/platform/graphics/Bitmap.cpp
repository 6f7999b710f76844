/*
 * Converts pictures between 8 and 16 bits a channel by passing every channel of every pixel
 * through one shared template.
 */
#include "platform/graphics/Bitmap.h"

namespace Orvanel {
namespace {

// 65535 / 255 is exactly 257, so 255 widens to 65535 and 128 to 32896, and narrowing gives both
// back unchanged.
constexpr int WideSteps = Bitmap16::Full / Bitmap::Full;

template <class To, class From, class Convert>
To Converted(const From& bitmap, Convert convert) {
    To result(bitmap.Width(), bitmap.Height());
    std::ranges::transform(bitmap.Pixels(), result.Data(), [&](typename From::Pixel pixel) {
        return typename To::Pixel{convert(pixel.R), convert(pixel.G), convert(pixel.B), convert(pixel.A)};
    });
    return result;
}

} // namespace

Bitmap16 Widen(const Bitmap& bitmap) {
    return Converted<Bitmap16>(bitmap, [](int value) { return static_cast<std::uint16_t>(value * WideSteps); });
}

Bitmap Narrow(const Bitmap16& bitmap) {
    return Converted<Bitmap>(bitmap, [](int value) { return static_cast<std::uint8_t>(value / WideSteps); });
}

} // namespace Orvanel
