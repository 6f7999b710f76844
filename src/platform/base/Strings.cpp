/*
 * Splits, parses, joins and formats text. Lists of numbers go through Split, which copies the
 * pieces found by SplitViews, and then through Parse, which takes a piece only if all of it but
 * the surrounding space is a number. Join is JoinTerminated without the last terminator. Text is
 * handled as bytes, and only the search for white space looks at characters of several bytes.
 */
#include "platform/base/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Orvanel {
namespace {

constexpr std::string_view AsciiSpace = " \t\n\v\f\r";
constexpr std::array<std::string_view, 19> WideSpaces = {
    "\u0085", "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
    "\u2007", "\u2008", "\u2009", "\u200a", "\u2028", "\u2029", "\u202f", "\u205f", "\u3000"};

/// The length in bytes of the white-space character that the text starts with, or 0.
std::size_t LeadingSpace(std::string_view text) {
    // The characters of AsciiSpace, tested without a search: this runs for every character of long texts.
    if (const char first = text.front(); first == ' ' || (first >= '\t' && first <= '\r')) {
        return 1;
    }
    // Every wide space starts with a byte beyond ASCII, so most characters need no comparison with them.
    if (static_cast<unsigned char>(text.front()) < 0x80) {
        return 0;
    }
    const auto* wide = std::ranges::find_if(WideSpaces, [text](auto space) { return text.starts_with(space); });
    return wide == WideSpaces.end() ? 0 : wide->size();
}

// None for blank text, trailing characters or a number out of range: " 5 " gives 5, while "5x"
// and, for an int, "3000000000" give none.
template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    const std::size_t first = text.find_first_not_of(AsciiSpace);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(AsciiSpace) + 1 - first);
    // from_chars takes no plus sign, so one is dropped here. "+-5" keeps its plus and is refused
    // rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator, Empties empties) {
    std::vector<std::string> parts;
    for (const std::string_view part : SplitViews(text, separator)) {
        if (!part.empty() || empties == Empties::Keep) {
            parts.emplace_back(part);
        }
    }
    return parts;
}

// The parts point into the text and must not outlive it. There is one part more than there are
// separators, so an empty text gives one empty part.
std::vector<std::string_view> SplitViews(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    parts.reserve(std::ranges::count(text, separator) + 1);
    // The start may equal the size, which yields the empty part after a final separator: "a,"
    // gives "a" from 0 and "" from 2, then the start is 3 and the loop ends.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> number = Parse<float>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

// Empty entries are dropped before the fallback applies: "3,,x,5" gives 3, 0, 5 with a fallback of
// 0, and 3, 5 without one.
std::vector<int> ParseInts(std::string_view text, char separator, std::optional<int> fallback) {
    std::vector<int> numbers;
    for (const std::string& entry : Split(text, separator, Empties::Drop)) {
        if (const std::optional<int> number = ParseInt(entry)) {
            numbers.push_back(*number);
        } else if (fallback) {
            numbers.push_back(*fallback);
        }
    }
    return numbers;
}

std::string Join(const std::vector<std::string>& items, char separator) {
    std::string text = JoinTerminated(items, separator);
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

std::string JoinTerminated(const std::vector<std::string>& items, char terminator) {
    std::string text;
    for (const std::string& item : items) {
        text.append(item).push_back(terminator);
    }
    return text;
}

std::string JoinTerminated(const std::vector<int>& items, char terminator) {
    std::string text;
    for (const int item : items) {
        text.append(std::to_string(item)).push_back(terminator);
    }
    return text;
}

std::string RemoveWhitespace(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    while (!text.empty()) {
        const std::size_t space = LeadingSpace(text);
        if (space == 0) {
            kept += text.front();
        }
        // A wide space goes as a whole, anything else byte by byte. In UTF-8 the first byte of a
        // wide space cannot occur inside another character, so no character is cut apart.
        text.remove_prefix(std::max<std::size_t>(space, 1));
    }
    return kept;
}

std::string ToUpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& letter : upper) {
        // Bytes beyond ASCII stay as they are, which keeps UTF-8 text intact.
        if (letter >= 'a' && letter <= 'z') {
            letter = static_cast<char>(letter - 'a' + 'A');
        }
    }
    return upper;
}

std::string FormatFixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounded beforehand so that halves go away from zero: 0.25 to one decimal is scaled to 2.5,
    // rounded to 3 and printed as 0.3, where formatting alone would give 0.2.
    return fmt::format("{:.{}f}", std::round(value * scale) / scale, decimals);
}

} // namespace Orvanel
