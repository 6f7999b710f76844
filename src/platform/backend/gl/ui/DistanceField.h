#pragma once

#include "platform/base/Math.h"

#include <cstdint>
#include <vector>

struct FT_Outline_;
struct FT_LibraryRec_;

namespace Orvanel {

/// Each texel's distance from a glyph's outline: 128 on it, rising inside and falling outside.
///
/// FreeType can make these too, but takes over a millisecond a glyph: several frames for a screen of new text.
struct DistanceField {
    int Width = 0;
    int Height = 0;
    /// The bottom left corner, in texels from the pen.
    Vec2 Corner{0};
    /// Row after row from the top.
    std::vector<std::uint8_t> Texels;

    /// The values span `reach` texels to either side. Moves the outline.
    static DistanceField Of(FT_LibraryRec_* library, FT_Outline_& outline, int reach);
};

} // namespace Orvanel
