#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/graphics/Bitmap.h"

namespace Orvanel {

/// A straight piece of a stroke, with round ends. All lengths are texels.
struct StrokeSegment {
    Vec2 From{};
    Vec2 To{};
    float Radius = 0.0f;
    Orvanel::Color Color;
    bool Continues = false; ///< The previous piece ended at From, so its round end is there already.
};

/// A rectangle of texels; Right and Bottom are just outside it.
struct TexelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
};

/// Draws a segment into texels with premultiplied alpha, and returns the area that it may have changed. The width of
/// the bitmap is a multiple of four.
///
/// A texel keeps the greatest coverage that it was ever given, not the sum. Pens retrace their pattern for hours, and
/// under ordinary blending, which is all that the graphics chip offers, every soft edge would build up to a jagged one.
TexelRect Ink(Bitmap& texels, const StrokeSegment& segment);

} // namespace Orvanel
