/*
 * Lays out outlines in the pattern's own plane and turns them into polygons. A caller first takes
 * an outline from Place, which derives everything from the index's share of the cycle, and later
 * hands it to Trace, which adds the pattern's corners and bulge. Between the two calls the outline
 * may be moved, scaled or turned freely, for Trace reads nothing else about the figure.
 */
#include "platform/graphics/particles/OutlinePattern.h"

#include "platform/base/Numbers.h"

namespace Orvanel {
namespace {

constexpr int MinCircleSides = 8;
constexpr int MaxCircleSides = 128;
constexpr int MaxStepsPerSide = 12;

Vec2 Turned(Vec2 vector, Vec2 heading) {
    return {vector.x * heading.x - vector.y * heading.y, vector.x * heading.y + vector.y * heading.x};
}

float Between(Vec2 ends, float t) {
    return Lerp(ends.x, ends.y, t);
}

Color ColorOnWheel(const std::vector<Color>& wheel, float place) {
    // The fraction wraps any place onto the wheel, so -0.25 reads as 0.75. With four colours, 0.9
    // gives stop 3.6, which blends the last colour with the first by 0.6.
    const float stop = glm::fract(place) * static_cast<float>(wheel.size());
    const int before = Truncate(stop);
    return Lerp(wheel[before % Count(wheel)], wheel[(before + 1) % Count(wheel)], glm::fract(stop));
}

int PiecesFor(float exact, int least, int most) {
    return std::clamp(Truncate(std::ceil(exact)), least, most);
}

} // namespace

const Figure& OutlinePattern::FigureAt(int index) const {
    return Figures.at(static_cast<std::size_t>(index) % Figures.size());
}

Outline OutlinePattern::Place(const Figure& figure, int index, const SizeCurve& size, float tintShift) const {
    // Stays below 1 within a cycle: four outlines get 0, 0.25, 0.5 and 0.75. A pair that spans a
    // full turn therefore does not place the last outline on the first.
    const float phase = static_cast<float>(index) / static_cast<float>(figure.Count);
    const float swing = 0.5f - 0.5f * std::cos(2 * Pi * phase * figure.Waves);
    const float arm = static_cast<float>(index % figure.Arms) / static_cast<float>(figure.Arms);
    const float turn = Between(figure.Turn, phase) + arm * FullTurn;
    const float radius = Radius * size.Multiplier;
    return {.Center = UnitVector(turn) * Between(figure.Orbit, phase) * radius,
            .Radius = Between(figure.Size, size.ShapeAt(phase)) * (1 - figure.Ripple * swing) * radius,
            .Angle = turn + figure.Twist,
            .LineWidth = LineWidth * figure.Weight * std::sqrt(size.Multiplier),
            .Color = ColorOnWheel(ColorWheel, Between(figure.Tint, swing) + tintShift)};
}

void OutlinePattern::Trace(const Outline& outline, float tolerance, std::vector<Vec2>& points) const {
    const float fineness = outline.Radius / tolerance;
    // A polygon of n sides strays from its circle by about radius * (Pi / n)² / 2, solved here for
    // n. Radius 100 and tolerance 0.3 give 41 sides.
    const int sides = Corners > 0 ? Corners : PiecesFor(Pi * std::sqrt(fineness / 2), MinCircleSides, MaxCircleSides);
    const int steps = PiecesFor(std::sqrt(std::abs(Bulge) * fineness), 1, MaxStepsPerSide);
    const Vec2 toNextCorner = UnitVector(FullTurn / static_cast<float>(sides));
    const Vec2 toMidSide = UnitVector(FullTurn / 2 / static_cast<float>(sides));

    points.clear();
    Vec2 corner = UnitVector(outline.Angle) * outline.Radius;
    for (int side = 0; side < sides; ++side) {
        const Vec2 next = Turned(corner, toNextCorner);
        points.push_back(outline.Center + corner);
        for (int step = 1; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // The factor 4t(1 - t) is 0 at both corners and 1 halfway, so the corners stay put and
            // the middle moves by the full bulge.
            const Vec2 bend = Turned(corner, toMidSide) * (Bulge * 4 * t * (1 - t));
            points.push_back(outline.Center + Lerp(corner, next, t) + bend);
        }
        corner = next;
    }
}

} // namespace Orvanel
