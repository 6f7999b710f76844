/*
 * Breaks cells into lines at line feeds alone and shrinks the font until the widest line and the
 * stack of lines fit the box; nothing is wrapped. Widths stay in ems until Fit has chosen the font
 * size, which turns them into lengths in the box's frame.
 */
#include "platform/ui/draw/TextLayout.h"

#include <algorithm>

namespace Orvanel {
namespace {

using Line = TextLayout::Line;

/// The cells from `first` up to `end`, without the spaces at the end.
Line LineOf(std::span<const TextCell> cells, std::size_t first, std::size_t end) {
    // Left in, these spaces would shift a centred or right-aligned line and could shrink the font.
    while (end > first && cells[end - 1].Character == ' ') {
        --end;
    }
    Line line{first, end};
    for (const TextCell& cell : cells.subspan(first, end - first)) {
        line.Width += cell.Advance;
    }
    return line;
}

std::vector<Line> BreakLines(std::span<const TextCell> cells) {
    std::vector<Line> lines;
    std::size_t first = 0;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        if (cells[index].Character == '\n') {
            lines.push_back(LineOf(cells, first, index));
            first = index + 1;
        }
    }
    // Added even when empty, so there is at least one line, which the search for the widest relies
    // on.
    lines.push_back(LineOf(cells, first, cells.size()));
    return lines;
}

float LargestFittingSize(const std::vector<Line>& lines, float outline, Vec2 room) {
    const float width = std::ranges::max(lines, {}, &Line::Width).Width + 2 * outline;
    // Two lines, the wider 8 ems with no outline, in a room of 120 by 48: the width allows 15, the
    // height 20, so 15 is taken.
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
    layout.Lines = BreakLines(cells);
    layout.FontSize = std::min(style.Size, LargestFittingSize(layout.Lines, style.Outline, box.Size()));

    const float pitch = layout.FontSize * LineHeight;
    // Three lines at a pitch of 12 stand at 12, 0 and -12 from the middle.
    float y = box.Center().y + pitch * static_cast<float>(layout.Lines.size() - 1) * 0.5f;
    for (Line& line : layout.Lines) {
        line.Start = {LeftEnd(style.Align, box, line.Width * layout.FontSize, style.Outline * layout.FontSize), y};
        y -= pitch;
    }
    return layout;
}

} // namespace Orvanel
