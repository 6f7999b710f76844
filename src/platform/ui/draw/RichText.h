#pragma once

#include <string_view>
#include <vector>

namespace Orvanel {

/// One character of a text, or one picture in it.
struct TextSymbol {
    static constexpr int NoSprite = -1;

    char32_t Character = 0;
    int SpriteIndex = NoSprite;
    /// The picture takes the text's colour.
    bool IsTinted = false;

    bool IsSprite() const { return SpriteIndex != NoSprite; }
    bool operator==(const TextSymbol&) const = default;
};

/// Reads UTF-8 with sprite tags. Whatever is not a well-formed tag stays text, and a broken byte becomes U+FFFD.
std::vector<TextSymbol> ParseRichText(std::string_view text);

} // namespace Orvanel
