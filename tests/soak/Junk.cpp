#include "soak/Junk.h"

#include "platform/base/Numbers.h"
#include "soak/Dice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Orvanel::Soak::Junk {
namespace {

// Gathers small counts and both ends of the int and 64-bit ranges. MaxInt is widened before 1 is
// added, so the sum lies just beyond int instead of overflowing.
constexpr auto Integers =
    std::to_array<std::int64_t>({0, 1, -1, 2, 3, 8, 9, 12, 99, 1000, 65'536, 2'000'000'000, MaxInt - 1, MaxInt, MinInt,
                                 std::int64_t{MaxInt} + 1, INT64_MAX, INT64_MIN});
constexpr auto Reals = std::to_array<double>(
    {0.0, -0.0, 0.5, -1.5, 1.1, 1e-38, 1e-45, 1e9, 1e20, 3e38, -3e38, 1e300, HUGE_VAL, -HUGE_VAL});
constexpr auto Texts = std::to_array<const char*>({"",
                                                   " ",
                                                   "x",
                                                   "-",
                                                   "-1",
                                                   "0",
                                                   "1",
                                                   "1.5",
                                                   "nan",
                                                   "inf",
                                                   "1e38",
                                                   "true",
                                                   "null",
                                                   "{}",
                                                   "[]",
                                                   ",,,",
                                                   ";;;",
                                                   "///",
                                                   "0,0,0",
                                                   "-5,-5,-5",
                                                   "2147483647,2147483647,2147483647",
                                                   "1-2000000000",
                                                   "../../prefs.db",
                                                   "{0}%s%n",
                                                   "<sprite index=99>",
                                                   "满级",
                                                   "\xff\xfe"});
// Put in the place of digits inside a longer text, so a list keeps its separators while one of its
// numbers turns empty, negative, fractional or too large.
constexpr auto Numerals =
    std::to_array<const char*>({"", "x", "0", "-1", "9", "12", "99", "1.5", "1e38", "nan", "2000000000", "2147483647",
                                "-2147483648", "99999999999999999999"});
constexpr const char* Digits = "0123456789";
constexpr int MostRepeats = 2000;
constexpr std::size_t Sector = 512;

std::string Noise(std::size_t size, Dice& dice) {
    std::string noise(size, '\0');
    std::ranges::generate(noise, [&dice] { return static_cast<char>(dice.Roll()); });
    return noise;
}

/// Replaces every number, or about one in `rarity`.
std::string WithOtherNumbers(std::string text, std::size_t rarity, Dice& dice) {
    // Chosen once, so all the numbers replaced in one call become the same numeral.
    const std::string numeral = dice.Among(Numerals);
    for (std::size_t first = 0; (first = text.find_first_of(Digits, first)) != std::string::npos;) {
        // A number at the very end finds no later character, and the minimum then gives the text's
        // size. In "5,10" the second number starts at 2 and has length 4 - 2 = 2.
        const std::size_t length = std::min(text.find_first_not_of(Digits, first), text.size()) - first;
        const bool replaces = dice.OneIn(rarity);
        text.replace(first, length, replaces ? numeral : text.substr(first, length));
        // Steps over what was put in, or the digits of the new numeral would be found and replaced
        // in turn.
        first += replaces ? numeral.size() : length;
    }
    return text;
}

std::string WithFlaw(const std::string& text, Dice& dice) {
    // The added 1 allows the place after the last character, and keeps the count above zero for an
    // empty text.
    const std::size_t place = dice.Below(text.size() + 1);
    switch (dice.Below(7)) {
    case 0: return text.substr(0, place);
    case 1: return text.substr(place);
    case 2: return std::string(text).insert(place, Noise(1, dice));
    case 3: {
        std::string repeated;
        // Gives 2 to 2001 copies.
        for (int count = 2 + dice.Below(MostRepeats); count > 0; --count) {
            repeated += text;
        }
        return repeated;
    }
    case 4: return WithOtherNumbers(text, 1, dice);
    // Two of the seven sides lead here. A text without digits comes back unchanged, as it may when
    // no number is hit.
    default: return WithOtherNumbers(text, 3, dice);
    }
}

} // namespace

PreferenceValue InPlaceOf(const PreferenceValue& sound, Dice& dice) {
    // Junk of the right type gets furthest into the game.
    if (const auto* text = std::get_if<std::string>(&sound); text && !dice.OneIn(3)) {
        return WithFlaw(*text, dice);
    }
    // Reached by every value that is not a string, and by a third of the strings. Of ten sides,
    // one gives nothing or noise, three a text, two a real and four an integer, whatever the type
    // was before.
    switch (dice.Below(10)) {
    case 0: return dice.OneIn(2) ? PreferenceValue() : Noise(dice.Below(64), dice);
    case 1:
    case 2:
    case 3: return dice.Among(Texts);
    case 4:
    case 5: return dice.Among(Reals);
    default: return dice.Among(Integers);
    }
}

std::string InPlaceOfFile(std::string content, Dice& dice) {
    // The content must not be empty, since Below takes a remainder by its size.
    std::size_t place = dice.Below(content.size());
    switch (dice.Below(6)) {
    case 0: return content.substr(0, place);
    // Cuts at a whole sector, as a write that stopped partway would: place 1300 gives 1024.
    case 1: return content.substr(0, place / Sector * Sector);
    // The noise is shorter than the file was, and empty when place is 0.
    case 2: return Noise(place, dice);
    // Zeroes up to one sector and keeps the file's size. With 1000 bytes and place 700, only the
    // last 300 are cleared.
    case 3: return content.replace(place, Sector, std::min(Sector, content.size() - place), '\0');
    default:
        // Most of a database is unused zeros, where a flipped bit would prove nothing.
        place = std::min(content.find_first_not_of('\0', place), content.size() - 1);
        // Flips exactly one of the byte's eight bits. If only zeros follow the place, the last
        // byte is the one changed.
        content[place] ^= static_cast<char>(1 << dice.Below(8));
        return content;
    }
}

} // namespace Orvanel::Soak::Junk
