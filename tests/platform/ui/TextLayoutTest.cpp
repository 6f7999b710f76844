/*
 * Checks two separate steps of drawing text: ParseRichText turns UTF-8 with sprite tags into
 * symbols, and TextLayout::Fit breaks measured cells into lines and picks a font size. Neither
 * needs a font or a screen. The Fit helper gives each character the same width, so the expected
 * sizes can be worked out by hand.
 */
#include "platform/ui/draw/TextLayout.h"

#include "platform/ui/draw/RichText.h"

#include <gmock/gmock.h>

namespace Orvanel {
namespace {

using Symbols = std::vector<TextSymbol>;

TEST(RichTextTest, ReadsCharactersAndSpriteTags) {
    // In the last case the unfinished sequence e7 a7 becomes a single U+FFFD, the exclamation mark
    // after it survives, and the stray byte 80 becomes another U+FFFD.
    const std::pair<std::string_view, Symbols> cases[] = {
        {"1/秒", {{'1'}, {'/'}, {U'秒'}}},
        {"a<sprite=0>", {{'a'}, {.SpriteIndex = 0}}},
        {"<sprite index=2>b", {{.SpriteIndex = 2}, {'b'}}},
        {"<sprite index=0 tint=1>", {{.SpriteIndex = 0, .IsTinted = true}}},
        {"<3", {{'<'}, {'3'}}},
        {"\xe7\xa7!\x80", {{0xfffd}, {'!'}, {0xfffd}}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseRichText(text), expected) << text;
    }
    for (const std::string_view malformed : {"<sprite=0", "<sprite=x>", "<sprite=-2>", "<sprite>"}) {
        // The texts are plain ASCII, so an equal count means that a malformed tag stays in the
        // text character by character.
        EXPECT_EQ(ParseRichText(malformed).size(), malformed.size()) << malformed;
    }
}

/// Every character is half an em wide.
TextLayout Fit(std::u32string_view text, const TextStyle& style, Vec2 size) {
    std::vector<TextCell> cells;
    for (const char32_t character : text) {
        cells.push_back({character, 0.5f});
    }
    return TextLayout::Fit(cells, style, {Vec2(0), size});
}

TEST(TextLayoutTest, BreaksLinesAtLineFeedsAndDropsTheSpacesBeforeThem) {
    const std::pair<std::u32string_view, std::vector<std::u32string_view>> cases[] = {
        {U"one two \nsix", {U"one two", U"six"}},
        {U"a\n\nb", {U"a", U"", U"b"}},
    };
    for (const auto& [text, expected] : cases) {
        // At size 20 a character is 10 wide, so "one two" fills the 70 exactly. If the space
        // before the line feed counted, the text would need 80 and could not keep its size.
        const TextLayout layout = Fit(text, {.Size = 20}, {70, 200});
        std::vector<std::u32string_view> lines;
        for (const TextLayout::Line& line : layout.Lines) {
            lines.push_back(text.substr(line.First, line.End - line.First));
        }
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(layout.FontSize, 20);
    }
}

TEST(TextLayoutTest, ShrinksToStayInItsBoxButNoMoreThanItMust) {
    // Ten characters of half an em are 5 em wide, and 200 / 5 = 40.
    EXPECT_FLOAT_EQ(Fit(U"1234567890", {.Size = 100}, {200, 500}).FontSize, 40);
    // Here the height decides: two lines share 120, which at size 50 gives each 1.2 em.
    EXPECT_FLOAT_EQ(Fit(U"a\nb", {.Size = 100}, {500, 120}).FontSize, 50);

    const Vec2 box(150, 70);
    for (const std::u32string_view text :
         {U"", U"unbreakablewordofgreatlength", U"many short words\nthat need\na few lines"}) {
        for (const TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
            const TextLayout layout = Fit(text, {.Size = 60, .Align = align, .Outline = 0.1f}, box);
            // A line starts at the middle of its height, so it needs half a line above and below,
            // and the outline's width at the sides. The 0.01 allows for rounding.
            const Vec2 margin = Vec2(0.1f, TextLayout::LineHeight / 2) * layout.FontSize - 0.01f;
            for (const TextLayout::Line& line : layout.Lines) {
                EXPECT_TRUE((Box2{margin, box - margin}.Contains(line.Start)));
                // Line.Width is in ems, so it takes the font size to compare it with the box.
                EXPECT_LE(line.Start.x + line.Width * layout.FontSize, box.x - margin.x);
            }
        }
    }
}

} // namespace

} // namespace Orvanel
