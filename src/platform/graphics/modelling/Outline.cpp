/*
 * Computes flat figures as lists of points, without repeating the first point at the end of a
 * closed one. The order of the points carries meaning: Inset takes the left of each side as its
 * inside and needs neighbouring points to differ. Normalised brings an outline into that form.
 */
#include "platform/graphics/modelling/Outline.h"

#include "platform/graphics/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace Orvanel::Outlines {
namespace {

constexpr float QuarterTurn = FullTurn / 4.0f;
/// How far a bevel may reach into a sharp corner, in bevel widths.
constexpr float LongestMitre = 2.0f;

Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

float Fraction(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

} // namespace

Outline Circle(float radius, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        outline.push_back(radius * Direction(FullTurn * Fraction(i, sides)));
    }
    return outline;
}

Outline AroundRectangle(Vec2 halfSize, float radius, int stepsPerCorner) {
    constexpr Vec2 Corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= stepsPerCorner; ++step) {
            // A corner starts at the angle where the last one ended, but about another centre,
            // which leaves the straight side between them. With 4 steps, corner 1 starts at 4 / 4
            // of a quarter turn. stepsPerCorner must be above 0.
            const float angle = QuarterTurn * Fraction(corner * stepsPerCorner + step, stepsPerCorner);
            outline.push_back(Corners[corner] * halfSize + radius * Direction(angle));
        }
    }
    return outline;
}

Outline Rectangle(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return {half, {-half.x, half.y}, -half, {half.x, -half.y}};
}

Outline Dome(float radius, float centre, int steps, bool upper) {
    Outline profile;
    for (int step = 0; step <= steps; ++step) {
        const Vec2 direction = Direction(QuarterTurn * Fraction(step, steps));
        // Starts on the axis and ends at the side. For radius 2 and centre 5, the lower half runs
        // from (0, 3) to (2, 5); the upper one, once reversed, from (2, 5) to (0, 7).
        profile.push_back({radius * direction.y, centre + (upper ? radius : -radius) * direction.x});
    }
    if (upper) {
        std::ranges::reverse(profile);
    }
    return profile;
}

Outline Teeth(const GearShape& gear) {
    // Where a tooth's flanks begin and end, in pitches from its middle.
    constexpr float Tip = 0.14f;
    // Below 0.5, so that neighbouring teeth leave a gap of 0.36 pitches between their roots.
    constexpr float Root = 0.32f;
    Outline outline;
    for (int tooth = 0; tooth < gear.Teeth; ++tooth) {
        for (const float offset : {-Root, -Tip, Tip, Root}) {
            const float angle = FullTurn * (static_cast<float>(tooth) + offset) / static_cast<float>(gear.Teeth);
            // The exact comparison holds because the offsets are these very constants.
            outline.push_back((std::abs(offset) == Tip ? gear.TipRadius : gear.RootRadius) * Direction(angle));
        }
    }
    return outline;
}

Outline Normalised(Outline outline) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) {
        outline.pop_back();
    }
    // Twice the signed area, negative when the points run from +y towards +x.
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        area += outline[i].x * next.y - next.x * outline[i].y;
    }
    if (area < 0.0f) {
        std::ranges::reverse(outline);
    }
    return outline;
}

Outline Inset(const Outline& outline, float distance) {
    const auto inward = [&](std::size_t edge) {
        const Vec2 along = glm::normalize(outline[(edge + 1) % outline.size()] - outline[edge]);
        return Vec2{-along.y, along.x};
    };
    Outline inset;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The mean of two unit normals gets shorter as the corner gets sharper. Dividing it by its
        // squared length moves both sides by the full distance: at a right angle (0.5, 0.5) / 0.5
        // gives (1, 1).
        const Vec2 middle = (inward((i + outline.size() - 1) % outline.size()) + inward(i)) / 2.0f;
        // The lower bound of 1/4 takes hold at corners sharper than 60 degrees and keeps the shift
        // within two distances.
        const float squared = std::max(glm::dot(middle, middle), 1.0f / (LongestMitre * LongestMitre));
        inset.push_back(outline[i] + middle * (distance / squared));
    }
    return inset;
}

} // namespace Orvanel::Outlines
