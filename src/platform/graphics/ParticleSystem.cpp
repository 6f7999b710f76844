/*
 * On each late frame a playing system moves its own clock on, emits the particles whose birth
 * times have come, and drops those that have outlived Lifetime. Births follow from a particle's
 * running number, so their times don't depend on the frame rate. A particle keeps only its
 * starting values, and its age gives its place on demand. The random source, the pattern clock and
 * the pause counter are shared by the systems.
 */
#include "platform/graphics/ParticleSystem.h"

#include "platform/base/Numbers.h"
#include "platform/base/Process.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

#include <random>

namespace Orvanel {
namespace {

constexpr float SlowestShare = 1.0f / 3;
constexpr float SmallestShare = 0.6f;
/// A pattern's colours sway this far along their wheel and back, once in so many cycles.
constexpr float TintSway = 0.07f;
constexpr float CyclesPerSway = 5.0f;

/// What all particle systems share.
class ParticleCommons final {
public:
    /// From 0 to 1. Kept apart from the game's random source, so that effects never change what a seed plays.
    float Chance() { return static_cast<float>(m_Random()) / static_cast<float>(std::minstd_rand::max()); }

    /// One clock turns every figure, so that they fit together whenever each was started.
    double AdvancePatternTime(float seconds) {
        // The first outline system to ask in a frame moves the clock; later ones in that frame
        // read the same value.
        if (m_Frame != Time::FrameCount()) {
            m_Frame = Time::FrameCount();
            m_PatternTime += seconds;
        }
        return m_PatternTime;
    }

    // Counts up before returning, so the first number is 1 and 0 stays free to mean playing.
    std::uint64_t NextPauseNumber() { return ++m_Pauses; }

private:
    std::minstd_rand m_Random;
    std::int64_t m_Frame = 0;
    double m_PatternTime = 0.0;
    std::uint64_t m_Pauses = 0;
};

ParticleCommons& Commons() {
    return ProcessState<ParticleCommons>();
}

/// Evenly spread over the directions within `spread` degrees of up.
Vec3 RandomDirection(float spread) {
    // Equal slices of a sphere's height have equal areas, so an even choice of height spreads
    // directions evenly. A spread of 90 takes heights from 1 to 0, the upper half.
    const float rise = Lerp(1.0f, std::cos(Radians(spread)), Commons().Chance());
    const float reach = std::sqrt(std::max(0.0f, 1 - rise * rise));
    return PointOnCircle(Commons().Chance() * FullTurn, reach) + Axis::Up * rise;
}

} // namespace

void ParticleSystem::Pause() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) {
        // A system that is already paused keeps its number, and with it the identity of its still
        // picture.
        if (!system->IsPaused()) {
            system->m_PauseNumber = Commons().NextPauseNumber();
        }
    }
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) {
        system->m_PauseNumber = 0;
        // OnDisable leaves the particles of a paused system alone, so a hidden one has to be
        // emptied here.
        if (!system->IsEnabled()) {
            system->Restart();
        }
    }
}

ParticleSystem& ParticleSystem::FirstChild() const {
    return *Handle<ParticleSystem>(Object().Child(0).Get<ParticleSystem>());
}

Vec3 ParticleSystem::PositionOf(const Particle& particle) const {
    const float age = AgeOf(particle);
    // Start speed decays exponentially, so this approaches 1 / Drag. With Drag 1 and age 1 it is
    // 0.63, and gravity's share below is 1 - 0.63 = 0.37.
    const float coasted = (1 - std::exp(-Drag * age)) / Drag;
    return particle.Origin + particle.Velocity * coasted + Gravity * ((age - coasted) / Drag);
}

float ParticleSystem::FigureTurn() const {
    // The remainder is taken in double, before narrowing, so the angle stays fine-grained however
    // long the clock has run.
    return static_cast<float>(std::fmod(m_PatternTime * Material->Pattern.FigureAt(FigureIndex).Spin, FullTurn));
}

void ParticleSystem::OnLateFrame() {
    if (IsPaused()) {
        return;
    }
    const float seconds = Time::FrameTime() * SimulationSpeed;
    m_Time += seconds;
    if (Material->Look == ParticleLook::Outline) {
        // Must precede the emission, as a new outline takes its tint from this time.
        m_PatternTime = Commons().AdvancePatternTime(seconds);
    }
    EmitUntilNow();
    // One Lifetime holds for all and births are in order, so the expired ones are at the front.
    // Coming after the emission, this also removes those that were born and expired within one
    // long frame.
    while (!m_Particles.empty() && AgeOf(m_Particles.front()) >= Lifetime) {
        m_Particles.pop_front();
    }
}

void ParticleSystem::OnDisable() {
    Shown::OnDisable();
    if (!IsPaused()) {
        Restart();
    }
}

void ParticleSystem::CopyTo(SceneObject& copy) const {
    // Assigns the settings base alone, so living particles, clocks and the pause stay behind.
    static_cast<ParticleSettings&>(copy.Add<ParticleSystem>()) = *this;
}

void ParticleSystem::Restart() {
    m_Particles.clear();
    m_Time = 0.0;
    m_Emitted = 0;
}

void ParticleSystem::EmitUntilNow() {
    const double until = Looping ? m_Time : std::min<double>(m_Time, Duration);
    // Needs birth times that do not fall as numbers rise. An infinite birth ends the loop.
    for (double birth = BirthOf(m_Emitted); birth <= until; birth = BirthOf(++m_Emitted)) {
        const bool isOutline = Material->Look == ParticleLook::Outline;
        m_Particles.push_back(isOutline ? OutlineParticle(m_Emitted, birth) : FreeParticle(m_Emitted, birth));
    }
}

double ParticleSystem::BirthOf(std::int64_t number) const {
    if (Material->Look == ParticleLook::Outline) {
        // Count outlines fill one Duration: with 8 of them in 2 seconds, one is born every 0.25
        // seconds, the first at 0.
        return static_cast<double>(number) * Duration / Material->Pattern.FigureAt(FigureIndex).Count;
    }
    if (number < Burst) {
        return 0.0;
    }
    // With a Burst of 5 and a rate of 10, numbers 0 to 4 are born at 0, number 5 at 0.1 and number
    // 6 at 0.2.
    return EmissionRate > 0 ? static_cast<double>(number - Burst + 1) / EmissionRate
                            : std::numeric_limits<double>::infinity();
}

Particle ParticleSystem::FreeParticle(std::int64_t number, double birth) const {
    const std::vector<Color>& colors = Material->Colors;
    // The fraction of the cycle at birth: 2.5 seconds into cycles of 2 gives 0.25.
    const auto phase = static_cast<float>(std::fmod(birth / Duration, 1.0));
    const float scale = Object().Scale().x;
    const float speed = scale * StartSpeed * Lerp(SlowestShare, 1.0f, Commons().Chance());
    return {.Birth = birth,
            .Origin = Object().Position(),
            .Velocity = Object().Rotation() * RandomDirection(Spread) * speed,
            .Size = scale * StartSize.At(phase) * Lerp(SmallestShare, 1.0f, Commons().Chance()),
            .Angle = Commons().Chance() * FullTurn,
            .Color = colors.empty() ? StartColor : StartColor * colors[number % Count(colors)]};
}

Particle ParticleSystem::OutlineParticle(std::int64_t number, double birth) const {
    const OutlinePattern& pattern = Material->Pattern;
    const Figure& figure = pattern.FigureAt(FigureIndex);
    // Runs from -1 to 1 over five Durations of pattern time. With a Duration of 2 it peaks at 2.5
    // seconds, where the tint is shifted by 0.07.
    const auto sway = static_cast<float>(std::sin(2 * Pi * m_PatternTime / (Duration * CyclesPerSway)));
    // Places repeat every Count particles: of 8 places, number 10 takes place 2.
    const Outline outline = pattern.Place(figure, static_cast<int>(number % figure.Count), StartSize, sway * TintSway);
    return {.Birth = birth,
            .Origin = {outline.Center.x, 0.0f, outline.Center.y},
            .Size = outline.Radius * 2,
            .Angle = outline.Angle,
            .LineWidth = outline.LineWidth,
            .Color = StartColor * outline.Color};
}

} // namespace Orvanel
