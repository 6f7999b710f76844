/*
 * Writes lines as an SVG drawing in a square of 100 units and makes a Sprite from it. A first pass
 * over the points finds their box, from which the scale and the centre follow; a second pass
 * writes one polyline per line.
 */
#include "scenes/maps/PatternIcon.h"

#include "platform/base/Numbers.h"

#include <fmt/format.h>

namespace Orvanel {
namespace {

constexpr float Side = 100;
constexpr float Margin = 4;

/// The smallest circle about the origin would waste room on a lopsided pattern, so this fits a box.
Box2 BoundsOf(const std::vector<PatternLine>& lines) {
    // Starts inside out, so the first point sets both corners; without points it stays that way.
    Box2 bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const PatternLine& line : lines) {
        for (const Vec2 point : line.Points) {
            bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
        }
    }
    return bounds;
}

std::string HexOf(Color color) {
    const auto channel = [](float value) { return RoundHalfEven(std::clamp(value, 0.0f, 1.0f) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(color.R), channel(color.G), channel(color.B));
}

} // namespace

Sprite PlotPatternIcon(const std::vector<PatternLine>& lines, float lineWidth) {
    const Box2 bounds = BoundsOf(lines);
    // One scale for both axes keeps the proportions: a box of 4 by 2 gets 92 / 4 = 23 and becomes
    // 92 by 46.
    const float scale = (Side - 2 * Margin) / std::max(bounds.Size().x, bounds.Size().y);

    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {0}">)", Side);
    for (const PatternLine& line : lines) {
        svg += fmt::format(R"(<polyline fill="none" stroke="{}" stroke-width="{:.2f}" stroke-linejoin="round" )"
                           R"(stroke-linecap="round" points=")",
                           HexOf(line.Color), lineWidth * Side);
        for (const Vec2 point : line.Points) {
            const Vec2 offset = (point - bounds.Center()) * scale;
            // SVG counts y downwards, hence the minus.
            svg += fmt::format("{:.2f},{:.2f} ", Side / 2 + offset.x, Side / 2 - offset.y);
        }
        svg += R"("/>)";
    }
    return Sprite::FromSvg(svg + "</svg>");
}

} // namespace Orvanel
