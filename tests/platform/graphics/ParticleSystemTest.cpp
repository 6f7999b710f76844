/*
 * Lets particle systems run for set times and counts or measures what is alive. A parent and a
 * child share one setup, and the tests steer the parent by hiding, pausing and copying it, often
 * reading the child to see that it follows.
 */
#include "platform/graphics/ParticleSystem.h"

#include "support/EngineFixture.h"

namespace Orvanel {
namespace {

class Particles : public EngineFixture {
protected:
    Particles() {
        for (ParticleSystem* system : {&m_System, &m_Child}) {
            // Twenty particles in ten seconds are one each 0.5 seconds, the first at 0. With a
            // lifetime of 11 seconds, 11 / 0.5 = 22 are alive once the pattern is full.
            system->Material = ParticleMaterial::Outlines({.ColorWheel = {Colors::White}, .Figures = {{.Count = 20}}});
            system->Duration = 10;
            system->Lifetime = 11;
        }
    }

    ParticleSystem& m_System = SceneObject::Create("system").Add<ParticleSystem>();
    ParticleSystem& m_Child = m_System.Object().AddChild("child").Add<ParticleSystem>();
};

TEST_F(Particles, APatternFillsUpAndThenKeepsItsSizeAtAnySpeed) {
    Wait(4.9);
    EXPECT_EQ(m_System.Particles().size(), 10u);

    // A second now covers 150 seconds of the pattern, many lifetimes over, yet the count may not
    // waver.
    m_System.SimulationSpeed = 150;
    for (int second = 0; second < 20; ++second) {
        Wait(1);
        ASSERT_EQ(m_System.Particles().size(), 22u);
    }
}

TEST_F(Particles, ANewStartSizeHoldsForLaterParticlesAndFollowsItsCurve) {
    m_System.Material = ParticleMaterial::Outlines({.ColorWheel = {Colors::White}, .Figures = {{4, {0.5f, 1}}}});
    m_System.StartSize = {.Keys = {0, 1, 0}};
    Wait(3);
    // Four particles in ten seconds are born at 0, 2.5, 5 and 7.5, so this falls between the
    // second and the third. The curve gives 0, 0.5, 1 and 0.5 there, which between 0.5 and 1 makes
    // 0.5, 0.75, 1 and 0.75. Doubled, that is 1 and 1.5, and with the multiplier 20 and 15.
    m_System.StartSize.Multiplier = 10;
    Wait(5);

    std::vector<float> sizes;
    for (const Particle& particle : m_System.Particles()) {
        sizes.push_back(particle.Size);
    }
    EXPECT_EQ(sizes, (std::vector<float>{1, 1.5f, 20, 15}));
}

TEST_F(Particles, HidingEmptiesAPlayingSystemButNotAPausedOne) {
    Wait(2.1);
    m_System.Object().Hide();
    m_System.Object().Show();
    EXPECT_TRUE(m_Child.Particles().empty());

    // The system was playing when hidden, so it begins anew and has five particles, born at 0,
    // 0.5, 1, 1.5 and 2. Going on from 2.1 would give only four.
    Wait(2.1);
    m_System.Pause();
    m_System.Object().Hide();
    m_System.Object().Show();
    Wait(30);
    EXPECT_EQ(m_Child.Particles().size(), 5u);

    m_System.Play();
    Wait(1);
    EXPECT_EQ(m_Child.Particles().size(), 7u) << "a shown system goes on where it stood";

    m_System.Pause();
    m_System.Object().Hide();
    // Playing while hidden gives up the particles that the pause had kept.
    m_System.Play();
    EXPECT_TRUE(m_Child.Particles().empty());
}

TEST_F(Particles, ACopyOfAPausedSystemPlaysFromTheStartInStepWithTheOthers) {
    m_System.Material = ParticleMaterial::Outlines({.ColorWheel = {Colors::White}, .Figures = {{.Spin = 3}}});
    Wait(2);
    m_System.Pause();
    const ParticleSystem& early = *m_System.Object().Copy(nullptr).Get<ParticleSystem>();
    EXPECT_TRUE(early.Particles().empty());
    EXPECT_EQ(early.FirstChild().Material, m_Child.Material);
    Wait(1);
    const ParticleSystem& late = *m_System.Object().Copy(nullptr).Get<ParticleSystem>();
    Wait(1);

    // At 4 seconds the paused system still stands at 3 * 2 = 6. The copies are 2 and 1 seconds
    // old, yet both read 3 * 4 = 12: the turn follows the common clock and not their age.
    EXPECT_NEAR(m_System.FigureTurn(), 6, 0.01f);
    EXPECT_NEAR(early.FigureTurn(), 12, 0.01f);
    EXPECT_EQ(late.FigureTurn(), early.FigureTurn());
}

TEST_F(Particles, ABurstFliesWithinItsSpreadStaysBehindItsObjectAndEnds) {
    auto& burst = SceneObject::Create("burst").Add<ParticleSystem>();
    burst.Burst = 50;
    burst.EmissionRate = 0;
    burst.Looping = false;
    burst.StartSpeed = 3;
    burst.Spread = 45;
    Wait(0.5);
    burst.Object().SetPosition({100, 0, 0});

    ASSERT_EQ(burst.Particles().size(), 50u);
    for (const Particle& particle : burst.Particles()) {
        const Vec3 position = burst.PositionOf(particle);
        // Higher than it is far out means within 45 degrees of straight up. Had the particles
        // followed the object, x would be near 100 and this would fail.
        EXPECT_GT(position.y, glm::length(Vec2(position.x, position.z)));
    }
    Wait(0.6);
    EXPECT_TRUE(burst.Particles().empty());
}

} // namespace
} // namespace Orvanel
