#include "platform/ui/draw/TextLayout.h"

#include <algorithm>
#include <limits>

namespace Orvanel {
namespace {

using Line = TextLayout::Line;

/// A wrapped text that does not fit is tried again this much smaller, a limited number of times.
constexpr float ShrinkStep = 0.94f;
constexpr int MostShrinkSteps = 40;

bool IsIdeograph(char32_t character) {
    return character >= 0x3400 && character <= 0x9fff;
}

bool IsWidePunctuation(char32_t character) {
    return (character >= 0x3000 && character <= 0x303f) || (character >= 0xff00 && character <= 0xff20);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    return after != ' ' && !IsWidePunctuation(after) &&
           (before == ' ' || IsIdeograph(before) || IsWidePunctuation(before) || IsIdeograph(after));
}

/// The cells from `first` up to `end`, without the spaces at the end.
Line LineOf(std::span<const TextCell> cells, std::size_t first, std::size_t end) {
    while (end > first && cells[end - 1].Character == ' ') {
        --end;
    }
    Line line{first, end};
    for (const TextCell& cell : cells.subspan(first, end - first)) {
        line.Width += cell.Advance;
    }
    return line;
}

/// A word wider than `room` is left whole.
std::vector<Line> BreakLines(std::span<const TextCell> cells, float room) {
    std::vector<Line> lines;
    std::size_t first = 0;
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const char32_t character = cells[index].Character;
        if (character == '\n') {
            lines.push_back(LineOf(cells, first, index));
            first = index + 1;
            width = 0;
            continue;
        }
        if (index > first && MayBreakBetween(cells[index - 1].Character, character)) {
            lastBreak = index;
        }
        width += cells[index].Advance;
        if (width > room && character != ' ' && lastBreak > first) {
            lines.push_back(LineOf(cells, first, lastBreak));
            first = lastBreak;
            width = LineOf(cells, first, index + 1).Width;
        }
    }
    lines.push_back(LineOf(cells, first, cells.size()));
    return lines;
}

float LargestFittingSize(const std::vector<Line>& lines, float outline, Vec2 room) {
    const float width = std::ranges::max(lines, {}, &Line::Width).Width + 2 * outline;
    const float byHeight = room.y / (static_cast<float>(lines.size()) * TextLayout::LineHeight);
    return width > 0 ? std::min(room.x / width, byHeight) : byHeight;
}

float LeftEnd(TextAlign align, const Box2& box, float width, float outline) {
    switch (align) {
    case TextAlign::Left: return box.Min.x + outline;
    case TextAlign::Right: return box.Max.x - outline - width;
    case TextAlign::Center: break;
    }
    return box.Center().x - width * 0.5f;
}

} // namespace

TextLayout TextLayout::Fit(std::span<const TextCell> cells, const TextStyle& style, const Box2& box) {
    TextLayout layout;
    float tried = style.Size;
    for (int step = 0; step < MostShrinkSteps; ++step, tried *= ShrinkStep) {
        const float room = style.Wrap ? box.Size().x / tried - 2 * style.Outline : std::numeric_limits<float>::max();
        layout.Lines = BreakLines(cells, room);
        layout.FontSize = std::min(tried, LargestFittingSize(layout.Lines, style.Outline, box.Size()));
        if (!style.Wrap || layout.FontSize >= tried * ShrinkStep) {
            break;
        }
    }

    const float pitch = layout.FontSize * LineHeight;
    float y = box.Center().y + pitch * static_cast<float>(layout.Lines.size() - 1) * 0.5f;
    for (Line& line : layout.Lines) {
        line.Start = {LeftEnd(style.Align, box, line.Width * layout.FontSize, style.Outline * layout.FontSize), y};
        y -= pitch;
    }
    return layout;
}

} // namespace Orvanel
