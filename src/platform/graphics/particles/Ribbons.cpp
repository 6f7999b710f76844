/*
 * Turns particles, line renderers and trails into ribbons, measured in pixels. Outline particles
 * are traced in their pattern's plane and then set into the world point by point, while sparkles
 * and confetti are drawn flat on the picture around one projected position. Lines and trails go
 * through Path, which projects their points and splits them where that fails. World lengths are
 * scaled by PixelsPerUnit before they reach the batch, which must already have begun with the
 * picture's view.
 */
#include "platform/graphics/particles/Ribbons.h"

#include "platform/animation/Ease.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/graphics/particles/RibbonBatch.h"
#include "platform/scene/Time.h"

#include <array>

namespace Orvanel {
namespace {

/// In pixels: how far a polygon may stray from its curve, and the shortest piece of a path that is worth drawing.
constexpr float CurveTolerance = 0.3f;
constexpr float ShortestPiece = 3.0f;

/// A new outline is this much bolder while it blooms, and turns by these degrees on its way out.
constexpr float BloomBoldness = 1.8f;
constexpr float BloomSwirl = 40.0f;

constexpr float SparkleSlimness = 0.3f;
constexpr float SparkleSwellShare = 0.15f;
constexpr float SparkleSpin = 90.0f; ///< Degrees in its life.

constexpr float ConfettiSlimness = 0.6f;
constexpr float ConfettiFadeShare = 0.2f;
constexpr float ConfettiSpin = 200.0f; ///< Degrees a second, like the next.
constexpr float ConfettiTumble = 520.0f;

/// The outline that a particle shows at an age. A new one blooms for as long as the one from the cycle before takes to
/// fade, so the pattern never has a gap.
std::optional<Outline> OutlineOf(const Particle& particle, const ParticleSystem& system, bool atRest) {
    Outline outline{
        {particle.Origin.x, particle.Origin.z}, particle.Size / 2, particle.Angle, particle.LineWidth, particle.Color};
    const float age = system.AgeOf(particle);
    // With a lifetime of 5 and a duration of 4, an outline blooms until age 1 and fades from age
    // 4. At 4.5 it has half its opacity, just as its successor from the next cycle is 0.5 old.
    const float handOver = system.Lifetime - system.Duration;
    if (age >= system.Duration) {
        outline.Color.A *= (system.Lifetime - age) / handOver;
        // At rest the fading outlines are left out, because those of the current cycle already
        // stand in full at their places.
        return atRest ? std::nullopt : std::optional(outline);
    }
    // If lifetime and duration are equal, the hand-over is 0 and no age from 0 up is below it, so
    // the divisions here are not reached.
    if (age < handOver && !atRest) {
        const float bloom = Eased(Ease::OutQuad, age / handOver);
        outline.Center *= bloom;
        outline.Radius *= bloom;
        // Starts the whole swirl behind and catches up as the bloom nears 1. Halfway through the
        // hand-over the bloom is 0.75, which leaves 10 degrees to go.
        outline.Angle -= BloomSwirl * (1 - bloom);
        outline.LineWidth *= Lerp(BloomBoldness, 1.0f, age / handOver);
    }
    return outline;
}

void AddOutlines(const ParticleSystem& system, RibbonBatch& batch) {
    const Vec3 middle = system.Object().Position();
    // One scale, taken at the middle, serves the whole pattern, so its lines do not grow thinner
    // towards the far side.
    const float pixelsPerUnit = batch.View().PixelsPerUnit(middle);
    const Quat rotation = system.Object().Rotation() * AngleAxis(system.FigureTurn(), Axis::Up);
    const Vec3 right = rotation * Axis::Right;
    const Vec3 forward = rotation * Axis::Forward;
    const bool atRest = system.IsPaused() || batch.View().IsPhoto;

    std::vector<Vec2> polygon;
    std::vector<RibbonPoint> points;
    for (const Particle& particle : system.Particles()) {
        const std::optional<Outline> outline = OutlineOf(particle, system, atRest);
        if (!outline) {
            continue;
        }
        // The tolerance is given in pixels but the polygon is in world units: at 60 pixels a unit
        // it becomes 0.005. A pattern that looks larger thus gets more points.
        system.Material->Pattern.Trace(*outline, CurveTolerance / pixelsPerUnit, polygon);
        points.clear();
        for (const Vec2 corner : polygon) {
            if (const std::optional<Vec3> pixel = batch.Project(middle + right * corner.x + forward * corner.y)) {
                points.push_back({*pixel, outline->LineWidth * pixelsPerUnit});
            }
        }
        // An outline is drawn whole or not at all. If single points were left out, their
        // neighbours would be joined by a straight line across the gap.
        if (points.size() == polygon.size()) {
            batch.AddLine(points, outline->Color, RibbonBatch::Ends::Closed);
        }
    }
}

void AddSparkle(const Particle& particle, Vec3 pixel, float size, float life, RibbonBatch& batch) {
    // Rises to the full size at 0.15 of the life, then falls evenly to nothing at its end. It is
    // half the size at 0.075 and again at 0.575.
    const float width = size * std::min(life / SparkleSwellShare, (1 - life) / (1 - SparkleSwellShare));
    const Vec2 ray = UnitVector(particle.Angle + SparkleSpin * life) * (width / 2);
    batch.AddSpindle(pixel, ray, width * SparkleSlimness, particle.Color);
    // The same ray turned by a right angle, which completes the four points.
    batch.AddSpindle(pixel, {-ray.y, ray.x}, width * SparkleSlimness, particle.Color);
}

void AddConfetti(const Particle& particle, Vec3 pixel, float size, float age, float life, RibbonBatch& batch) {
    const Vec3 halfLength(UnitVector(particle.Angle + ConfettiSpin * age) * (size / 2), 0.0f);
    // The absolute cosine of a second, faster angle narrows the slip to nothing and widens it
    // again, as if it turned over. At 520 degrees a second that repeats about every 0.35 seconds.
    const float width = size * ConfettiSlimness * std::abs(UnitVector(particle.Angle + ConfettiTumble * age).x);
    // Full until the last fifth of the life, and half when a tenth is left.
    const float opacity = std::min(1.0f, (1 - life) / ConfettiFadeShare);
    const std::array<RibbonPoint, 2> slip{{{pixel - halfLength, width}, {pixel + halfLength, width}}};
    batch.AddLine(slip, particle.Color.WithAlpha(particle.Color.A * opacity));
}

void AddFreeParticles(const ParticleSystem& system, RibbonBatch& batch) {
    for (const Particle& particle : system.Particles()) {
        const Vec3 position = system.PositionOf(particle);
        const std::optional<Vec3> pixel = batch.Project(position);
        if (!pixel) {
            continue;
        }
        const float size = particle.Size * batch.View().PixelsPerUnit(position);
        const float age = system.AgeOf(particle);
        // Outline systems have been sent elsewhere by AddRibbons, so what is not a sparkle here is
        // confetti.
        if (system.Material->Look == ParticleLook::Sparkle) {
            AddSparkle(particle, *pixel, size, age / system.Lifetime, batch);
        } else {
            AddConfetti(particle, *pixel, size, age, age / system.Lifetime, batch);
        }
    }
}

/// Gathers a path through the world into lines, which break wherever it cannot be drawn.
class Path final {
public:
    Path(RibbonBatch& batch, Color color) : m_Batch(batch), m_Color(color) {}

    // A point that cannot be projected ends the current line, and the next one that can starts
    // another. A point too close to the last one kept is skipped, which spares the batch tiny
    // pieces with erratic directions; a line may therefore stop just short of its true end.
    void Pass(Vec3 world, float width) {
        const std::optional<Vec3> pixel = m_Batch.Project(world);
        if (!pixel) {
            Finish();
        } else if (m_Points.empty() || glm::distance(Vec2(*pixel), Vec2(m_Points.back().Pixel)) >= ShortestPiece) {
            m_Points.push_back({*pixel, width * m_Batch.View().PixelsPerUnit(world)});
        }
    }

    // Must also be called after the last point, or the line gathered so far is not drawn. Calling
    // it with no points or a single one adds nothing, since AddLine ignores those.
    void Finish() {
        m_Batch.AddLine(m_Points, m_Color);
        m_Points.clear();
    }

private:
    // Held by reference, so the batch has to outlive the path.
    RibbonBatch& m_Batch;
    Color m_Color;
    std::vector<RibbonPoint> m_Points;
};

} // namespace

void AddRibbons(const ParticleSystem& system, RibbonBatch& batch) {
    if (system.Material->Look == ParticleLook::Outline) {
        AddOutlines(system, batch);
    } else {
        AddFreeParticles(system, batch);
    }
}

void AddRibbons(const LineRenderer& line, RibbonBatch& batch) {
    Path path(batch, line.Color);
    const std::size_t drawn = std::min(line.Positions.size(), LineRenderer::MostPointsDrawn);
    // Takes the points from the end of the list when there are too many. The minimum above
    // matters, because a span's last() may not ask for more than it holds.
    for (const Vec3 position : std::span(line.Positions).last(drawn)) {
        path.Pass(position, line.Width);
    }
    path.Finish();
}

void AddRibbons(const TrailRenderer& trail, RibbonBatch& batch) {
    Path path(batch, trail.Color);
    for (const TrailRenderer::Footprint& footprint : trail.Footprints()) {
        const float faded = static_cast<float>(Time::Now() - footprint.Time) / trail.Seconds;
        // Tapers with age: a footprint half of Seconds old gets half the width. The lower limit
        // keeps one that has outlived Seconds from getting a negative width.
        path.Pass(footprint.Position, trail.Width * std::max(0.0f, 1 - faded));
    }
    path.Finish();
}

} // namespace Orvanel
