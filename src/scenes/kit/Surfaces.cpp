/*
 * Draws the kit's backgrounds as SVG text and turns them into sprites. Each public function stacks
 * `Slab` shapes or circles, lowest first, and hands them to `Square`, which wraps them in a square
 * picture and sets the borders for slicing. Borders must hold every corner, lip and shadow, since
 * what lies between them is stretched; a border of 0 leaves the picture unsliced. Coordinates are
 * SVG's, with y running down from the top.
 */
#include "scenes/kit/Surfaces.h"

#include "platform/base/Numbers.h"
#include "scenes/kit/Shades.h"

#include <fmt/core.h>

namespace Orvanel::Surfaces {
namespace {

constexpr float ShadowDepth = 6;
constexpr float RimWidth = 4;
constexpr float PillRadius = 80;
/// Flat art between the borders of a sliced surface, which is what gets stretched.
constexpr float Stretch = 16;

std::string Hex(const Color& color) {
    // Channels must lie in 0 to 1: 0.5 becomes 127.5 and then "80", while a channel above 1 could
    // give three digits and spoil the colour. Alpha is left out here; `Paint` writes it as the
    // opacity.
    const auto byte = [](float channel) { return RoundHalfEven(channel * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.R), byte(color.G), byte(color.B));
}

std::string Paint(const Color& color) {
    return fmt::format(R"(fill="{}" fill-opacity="{}")", Hex(color), color.A);
}

/// A rounded rectangle that keeps `inset` from the edges of a square.
std::string Slab(float side, const Insets& inset, float radius, std::string_view paint) {
    // A negative inset makes the slab run past the picture, where it is cut off. `paint` may be
    // any attributes, which is how `Frame` passes a stroke.
    const Vec2 size = Vec2(side) - inset.Total();
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" {}/>)", inset.Left, inset.Top, size.x,
                       size.y, radius, paint);
}

Sprite Square(float side, const std::string& shapes, float border) {
    return Sprite::FromSvg(
        fmt::format(R"(<svg width="{0}" height="{0}" viewBox="0 0 {0} {0}">{1}</svg>)", side, shapes),
        Insets::All(border));
}

/// From the bottom up: a shadow, a dark body that shows as rim and lip, a bright edge, and the face.
std::string Chunky(float side, float radius, Tone tone) {
    const Shades shades = Shades::Of(tone);
    const std::string fade =
        fmt::format(R"(<defs><linearGradient id="face" gradientUnits="userSpaceOnUse" x1="0" y1="{}" x2="0" y2="{}">)"
                    R"(<stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient></defs>)",
                    side * 0.15f, side * 0.82f, Hex(shades.Light), Hex(shades.Middle));
    // Less the rim's width, so that the inner corners run parallel to the outer ones.
    const float inner = radius - RimWidth;
    // For a side of 160 the body ends at 154 and the face at 142, so 12 of lip and 6 of shadow
    // make up `ButtonLip`. The bright slab starts at 4 and the face at 9, which leaves a bright
    // line of 5 along the top. The last raw string needs its own delimiter, because the text
    // itself contains a parenthesis followed by a quote.
    return fade + Slab(side, {.Top = ShadowDepth}, radius, Paint(Theme::Ink.WithAlpha(0.25f))) +
           Slab(side, {.Bottom = ShadowDepth}, radius, Paint(shades.Dark)) +
           Slab(side, {RimWidth, ButtonLip + RimWidth, RimWidth, RimWidth}, inner,
                Paint(Lerp(shades.Light, Colors::White, 0.55f))) +
           Slab(side, {RimWidth, ButtonLip, RimWidth, 2.25f * RimWidth}, inner, R"svg(fill="url(#face)")svg");
}

} // namespace

Sprite Button(Tone tone) {
    constexpr float Radius = 36;
    // The lip is added to the radius so that the bottom slices hold both and neither is stretched:
    // 54 on each side, with 52 between.
    constexpr float Border = Radius + ButtonLip;
    constexpr float Side = 160;
    return Square(Side, Chunky(Side, Radius, tone), Border);
}

Sprite Header(Tone tone) {
    constexpr float Radius = Theme::CornerRadius;
    constexpr float Side = 2 * Radius + Stretch;
    // Light shows for the top 8 units, above the middle shade, and the dark lip fills the last 12.
    // The border of 40 holds both, so they keep their height on a header of any size.
    const Shades shades = Shades::Of(tone);
    // The slabs run on below the picture, which leaves their lower corners square.
    return Square(Side,
                  Slab(Side, {.Bottom = -Radius}, Radius, Paint(shades.Light)) +
                      Slab(Side, {.Bottom = -Radius, .Top = 2 * RimWidth}, Radius, Paint(shades.Middle)) +
                      Slab(Side, {.Top = Side - HeaderLip}, 0, Paint(shades.Dark)),
                  Radius);
}

Sprite RoundButton(Tone tone) {
    constexpr float Side = 140;
    const Shades shades = Shades::Of(tone);
    const auto disc = [](float y, float radius, const Color& color) {
        return fmt::format(R"(<circle cx="{}" cy="{}" r="{}" {}/>)", Side / 2, y, radius, Paint(color));
    };
    // Two dark discs 7 apart form the body with its lip. The bright disc and the face both end at
    // y = 124, but start at 4 and 9, so the bright one shows as a crescent along the top.
    return Square(Side,
                  disc(76, 64, Theme::Ink.WithAlpha(0.25f)) + disc(71, 64, shades.Dark) + disc(64, 64, shades.Dark) +
                      disc(64, 60, Lerp(shades.Light, Colors::White, 0.4f)) +
                      disc(66.5f, 57.5f, Lerp(shades.Light, shades.Middle, 0.7f)),
                  0);
}

Sprite Card() {
    constexpr float Radius = Theme::CornerRadius;
    constexpr float Lip = 16;
    constexpr float Border = Radius + Lip;
    constexpr float Side = 2 * Border + Stretch;
    // In a picture of 128 the white face ends at 112, the lip at 122 and the shadow at 128.
    return Square(Side,
                  Slab(Side, {.Top = ShadowDepth}, Radius, Paint(Theme::Ink.WithAlpha(0.2f))) +
                      Slab(Side, {.Bottom = ShadowDepth, .Top = ShadowDepth}, Radius, Paint(Color::Hex(0xcbc8e2))) +
                      Slab(Side, {.Bottom = Lip}, Radius, Paint(Colors::White)),
                  Border);
}

Sprite Rounded(float radius) {
    const float side = 2 * radius + Stretch;
    return Square(side, Slab(side, {}, radius, Paint(Colors::White)), radius);
}

Sprite Pill() {
    return Rounded(PillRadius);
}

Sprite Frame(float radius, float thickness) {
    // A thick rim with a small radius needs more than the radius: for 4 and 10 the border is 12,
    // or else part of the rim would be stretched.
    const float border = std::max(radius, thickness + 2);
    const float side = 2 * border + Stretch;
    const std::string stroke = fmt::format(R"(fill="none" stroke="#ffffff" stroke-width="{}")", thickness);
    // A stroke is centred on its path, so the path is moved in by half the thickness. With 40 and
    // 10 it has a radius of 35, and the rim's outer edge has the full 40 and touches the picture's
    // edge.
    return Square(side, Slab(side, Insets::All(thickness / 2), std::max(0.0f, radius - thickness / 2), stroke), border);
}

Sprite Disc() {
    constexpr float Side = 128;
    return Square(Side, Slab(Side, {}, Side / 2, Paint(Colors::White)), 0);
}

} // namespace Orvanel::Surfaces
