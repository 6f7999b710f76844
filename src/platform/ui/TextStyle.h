#pragma once

#include "platform/base/Color.h"

namespace Orvanel {

enum class TextAlign { Left, Center, Right };
enum class FontWeight { Normal, Heavy };

/// How a text is set. Outline and shadow are shares of the font size, so they follow it.
struct TextStyle {
    /// The em, in the units of the text's rectangle.
    float Size = 44;
    /// The colour that the text starts with.
    Orvanel::Color Color;
    FontWeight Weight = FontWeight::Normal;
    TextAlign Align = TextAlign::Center;
    /// Up to 0.13.
    float Outline = 0;
    /// How far a copy in the outline's colour lies below the text.
    float Shadow = 0;
    Orvanel::Color OutlineColor = Colors::Black;

    /// A copy with one field changed.
    template <typename T>
    constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle style = *this;
        style.*field = value;
        return style;
    }
    constexpr TextStyle Sized(float size) const { return With(&TextStyle::Size, size); }
    constexpr TextStyle Colored(Orvanel::Color color) const { return With(&TextStyle::Color, color); }
    constexpr TextStyle Aligned(TextAlign align) const { return With(&TextStyle::Align, align); }

    bool operator==(const TextStyle&) const = default;
};

} // namespace Orvanel
