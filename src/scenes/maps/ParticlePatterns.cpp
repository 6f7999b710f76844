/*
 * Turns the draw types of the tuning into outline patterns, and draws small icons of them.
 * ReadPattern takes the corners, bulge and figures from the draw type, while radius, line width
 * and colours come from the tuning they share. Each figure passes through ReadFigure, and Require
 * checks the values on the way. PlotIcon starts from such a finished pattern and traces its first
 * figure into closed lines for PlotPatternIcon.
 */
#include "scenes/maps/ParticlePatterns.h"

#include "machines/particles/Rotation2DManager.h"
#include "platform/base/DataNode.h"
#include "platform/base/Numbers.h"
#include "scenes/maps/PatternIcon.h"

namespace Orvanel {
namespace {

constexpr float IconLineWidth = 0.022f;
/// As a share of the pattern's radius.
constexpr float IconTolerance = 0.005f;

Figure ReadFigure(const DataNode& node) {
    // A default Figure supplies the fallbacks for the optional keys, so they are kept in one
    // place.
    const Figure usual;
    const Figure figure{.Count = node["count"].As<int>(),
                        .Size = node["size"].As<Vec2>(),
                        .Orbit = node.Get("orbit", usual.Orbit),
                        .Turn = node["turn"].As<Vec2>(),
                        .Twist = node.Get("twist", usual.Twist),
                        .Arms = node.Get("arms", usual.Arms),
                        .Waves = node.Get("waves", usual.Waves),
                        .Tint = node["tint"].As<Vec2>(),
                        .Ripple = node.Get("ripple", usual.Ripple),
                        .Weight = node.Get("weight", usual.Weight),
                        .Spin = node["spin"].As<float>()};
    node.Require(figure.Count > 0 && figure.Arms > 0, "needs a count and arms above 0");
    // Size 0.6 with orbit 0.4 just fits, while 0.7 with 0.4 comes to 1.1 and fails; the extra
    // 0.001 absorbs float rounding.
    const Vec2 reach = figure.Size + figure.Orbit;
    node.Require(std::max(reach.x, reach.y) <= 1.001f, "must keep size and orbit together within 1");
    return figure;
}

} // namespace

OutlinePattern ReadPattern(const DataNode& tuning, const DataNode& drawType) {
    OutlinePattern pattern{.Corners = drawType["corners"].As<int>(),
                           .Bulge = drawType.Get("bulge", 0.0f),
                           .Radius = tuning["radius"].As<float>(),
                           .LineWidth = tuning["lineWidth"].As<float>(),
                           .ColorWheel = tuning["colorWheel"].AsList<Color>()};
    tuning["colorWheel"].Require(!pattern.ColorWheel.empty(), "must not be empty");
    for (const DataNode& figure : drawType["figures"].Items()) {
        pattern.Figures.push_back(ReadFigure(figure));
    }
    drawType["figures"].Require(Count(pattern.Figures) == Rotation2DManager::FigureCount,
                                "needs one for each system, and one for the first system's child");
    return pattern;
}

Sprite PlotIcon(const OutlinePattern& pattern, const SizeCurve& size, int outlines) {
    // A copy, since the count is changed below; front needs a pattern with at least one figure.
    Figure figure = pattern.Figures.front();
    figure.Count = outlines;
    std::vector<PatternLine> lines;
    for (int index = 0; index < outlines; ++index) {
        const Outline outline = pattern.Place(figure, index, size);
        PatternLine& line = lines.emplace_back(PatternLine{.Color = outline.Color});
        pattern.Trace(outline, IconTolerance * pattern.Radius, line.Points);
        // A polyline does not close itself, so the first point is repeated at the end.
        line.Points.push_back(line.Points.front());
    }
    return PlotPatternIcon(lines, IconLineWidth);
}

} // namespace Orvanel
