/*
 * Turns a text into symbols from front to back. At each position a sprite tag is tried first; when
 * none fits, one UTF-8 character is taken instead. Both helpers cut what they read off the front
 * of the same view, so the loop ends when it is empty.
 */
#include "platform/ui/draw/RichText.h"

#include "platform/base/Strings.h"

#include <bit>

namespace Orvanel {
namespace {

constexpr char32_t Replacement = 0xfffd;

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return Replacement;
    }
    // The bits after the length marker, then six from each further byte: E2 82 AC gives 2, then
    // 0x82, then 0x20AC.
    char32_t character = lead & (0x7fu >> length);
    for (int byte = 1; byte < length; ++byte) {
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) {
            // The byte that does not fit stays in the text, as it may begin the next character.
            return Replacement;
        }
        character = character << 6u | (static_cast<unsigned char>(text.front()) & 0x3fu);
        text.remove_prefix(1);
    }
    return character;
}

std::optional<TextSymbol> TakeSpriteTag(std::string_view& text) {
    const std::size_t end = text.starts_with("<sprite") ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    TextSymbol symbol;
    for (const std::string& attribute : Split(text.substr(1, end - 1), ' ', Empties::Drop)) {
        if (attribute.starts_with("sprite=") || attribute.starts_with("index=")) {
            symbol.SpriteIndex = ParseInt(attribute.substr(attribute.find('=') + 1)).value_or(TextSymbol::NoSprite);
        }
        symbol.IsTinted |= attribute == "tint=1";
    }
    // The view is still untouched here, so a tag without a usable index is read again as plain
    // characters.
    if (symbol.SpriteIndex < 0) {
        return std::nullopt;
    }
    text.remove_prefix(end + 1);
    return symbol;
}

} // namespace

std::vector<TextSymbol> ParseRichText(std::string_view text) {
    std::vector<TextSymbol> symbols;
    symbols.reserve(text.size());
    while (!text.empty()) {
        const std::optional<TextSymbol> tag = TakeSpriteTag(text);
        symbols.push_back(tag ? *tag : TextSymbol{TakeCharacter(text)});
    }
    return symbols;
}

} // namespace Orvanel
