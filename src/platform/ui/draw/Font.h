#pragma once

#include "platform/base/Math.h"

namespace Orvanel {

class GlTexture;

/// A character's shape as a distance field, which stays sharp at any size: a texel holds a half on the outline, and
/// rises to 1 and falls to 0 at Font::Reach inside and outside it. Lengths are in ems.
struct Glyph {
    float Advance = 0;
    /// The field's rectangle from the pen on the baseline; empty for a blank.
    Box2 Bounds;
    const GlTexture* Texture = nullptr;
    /// At the corners Min and Max of the bounds.
    Box2 Uv;
};

/// The game's typeface, for every script that it shows.
class Font {
public:
    static constexpr float Reach = 0.1875f;

    virtual ~Font() = default;
    /// Valid for as long as the font.
    virtual const Glyph& GlyphOf(char32_t character) = 0;
};

} // namespace Orvanel
