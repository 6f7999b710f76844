/*
 * Makes colours from hue, saturation and value or from hex text, refusing text that is not wholly
 * of that form.
 */
#include "platform/base/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Orvanel {

Color Color::FromHsv(float hue, float saturation, float value) {
    // Each offset shifts the circle of six sectors for one channel: at hue 0 with full saturation
    // and value, offsets 5, 3 and 1 give 1, 0 and 0, which is red.
    const auto channel = [=](float offset) {
        const float sector = std::fmod(offset + (hue - std::floor(hue)) * 6.0f, 6.0f);
        return value - value * saturation * std::clamp(std::min(sector, 4.0f - sector), 0.0f, 1.0f);
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        return std::nullopt;
    }
    // Of eight digits the last two are the alpha: #ff880080 gives 0xff8800 and 128/255.
    return hasAlpha ? Hex(digits >> 8, static_cast<float>(digits & 0xffu) / 255.0f) : Hex(digits);
}

} // namespace Orvanel
