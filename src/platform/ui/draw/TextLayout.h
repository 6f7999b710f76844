#pragma once

#include "platform/base/Math.h"
#include "platform/ui/TextStyle.h"

#include <span>
#include <vector>

namespace Orvanel {

/// What the layout needs to know of a character or a picture.
struct TextCell {
    /// 0 for a picture.
    char32_t Character = 0;
    /// In ems.
    float Advance = 0;
};

/// Cells broken into lines and fitted into a box.
struct TextLayout {
    /// In ems.
    static constexpr float LineHeight = 1.2f;

    struct Line {
        std::size_t First = 0;
        std::size_t End = 0;
        /// In ems.
        float Width = 0;
        /// The left end of the line, at half its height.
        Vec2 Start{0};
    };

    /// The style's, or less when that would not fit.
    float FontSize = 0;
    std::vector<Line> Lines;

    static TextLayout Fit(std::span<const TextCell> cells, const TextStyle& style, const Box2& box);
};

} // namespace Orvanel
