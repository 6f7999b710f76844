#pragma once

#include "platform/graphics/Shown.h"
#include "platform/graphics/particles/ParticleMaterial.h"

#include <cstdint>
#include <deque>

namespace Orvanel {

/// What a particle system emits, and how. Times are seconds of simulation and lengths are world units.
struct ParticleSettings {
    ParticleMaterialPtr Material = ParticleMaterial::Sparkle();
    float SimulationSpeed = 1.0f;
    float Duration = 1.0f; ///< One cycle of emission.
    bool Looping = true;
    float Lifetime = 1.0f;
    Color StartColor;
    /// The width of a new particle, by the phase of the cycle: `system.StartSize.Multiplier = 0.05f`.
    SizeCurve StartSize;

    // Sparkles and confetti fly freely through the world, so a moving system leaves a trail of them. Their size
    // and speed grow with the object's scale.
    float EmissionRate = 10.0f; ///< Particles a second.
    int Burst = 0;              ///< Particles at once, as the system starts.
    float StartSpeed = 0.0f;    ///< The fastest particle's; the slowest has a third of it.
    float Spread = 180.0f;      ///< How many degrees a particle may stray from the object's up axis.
    Vec3 Gravity{0.0f};
    float Drag = 1.0f; ///< Above 0. The higher it is, the sooner a particle loses its start speed.

    /// Outlines lie in the object's x-z plane, where this figure of the material's pattern puts them.
    int FigureIndex = 0;
};

/// A particle as it was emitted. Where it is now follows from its age, so nothing is stepped between two pictures.
struct Particle {
    double Birth = 0.0;
    Vec3 Origin{0.0f}; ///< In the world for a free particle, in the system's own space for an outline.
    Vec3 Velocity{0.0f};
    float Size = 0.0f;  ///< Its width.
    float Angle = 0.0f; ///< Degrees.
    float LineWidth = 0.0f;
    Orvanel::Color Color;
};

/// Emits particles from its object while that is shown, and starts again empty each time it is shown. A change of
/// start size or start colour holds for the particles emitted from then on. Copying the object copies the settings.
///
///     auto& sparks = object.Add<ParticleSystem>();
///     sparks.Lifetime = 0.4f;
///     sparks.StartSize.Multiplier = 0.05f;
class ParticleSystem final : public Shown<ParticleSystem>, public ParticleSettings {
public:
    /// Stops time for this system and those below it. Their particles stay, also through being hidden.
    void Pause();
    /// Lets this system and those below it run on; a hidden one starts empty.
    void Play();
    bool IsPaused() const { return m_PauseNumber != 0; }

    /// The system on the object's first child, which must have one.
    ParticleSystem& FirstChild() const;

    /// The living particles, oldest first.
    const std::deque<Particle>& Particles() const { return m_Particles; }
    float AgeOf(const Particle& particle) const { return static_cast<float>(m_Time - particle.Birth); }
    /// Where a free particle has flown by now.
    Vec3 PositionOf(const Particle& particle) const;
    /// Degrees by which the system's figure has turned.
    float FigureTurn() const;
    /// Counts the pauses of all systems, so it names one still picture; 0 while playing.
    std::uint64_t PauseNumber() const { return m_PauseNumber; }

private:
    void OnLateFrame() override;
    void OnDisable() override;
    void CopyTo(SceneObject& copy) const override;

    void Restart();
    void EmitUntilNow();
    double BirthOf(std::int64_t number) const;
    Particle FreeParticle(std::int64_t number, double birth) const;
    Particle OutlineParticle(std::int64_t number, double birth) const;

    std::deque<Particle> m_Particles;
    double m_Time = 0.0;
    double m_PatternTime = 0.0;
    std::int64_t m_Emitted = 0;
    std::uint64_t m_PauseNumber = 0;
};

} // namespace Orvanel
