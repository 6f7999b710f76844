#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Orvanel {

/// A colour as it is shown, each channel from 0 to 1, with straight alpha. White unless told otherwise.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xffu) / 255.0f; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// Hue, saturation and value from 0 to 1; the hue wraps.
    static Color FromHsv(float hue, float saturation, float value);
    /// From "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(const Color& other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator*(const Color& other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Transparent{0, 0, 0, 0};
} // namespace Colors

} // namespace Orvanel
