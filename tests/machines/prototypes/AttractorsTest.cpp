/*
 * Steps particles through several flows and compares them with points worked out beforehand. The
 * position given to an object before its first frame is the state the flow starts from, and the
 * steps then show up as points of the line, as the object's place and as the colour of its brush.
 * Other tests cover a flow that runs away and a step that is spread over several frames.
 */
#include "machines/prototypes/ChensParticle.h"
#include "machines/prototypes/LorenzParticle.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/PaintSphere.h"
#include "support/EngineFixture.h"

namespace Orvanel {
namespace {

using Attractor = ChensParticle::Attractor;

class Attractors : public EngineFixture {
protected:
    static ChensParticle& AddChens(Vec3 start, Attractor flow) {
        SceneObject& object = SceneObject::Create("particle");
        object.SetPosition(start);
        auto& particle = object.Add<ChensParticle>();
        // The line and the brush are attached before the first frame runs, and the tests read the
        // results back through these pointers.
        particle.LineRenderer = object.Add<LineRenderer>();
        particle.PaintSphere = object.Add<PaintSphere>();
        particle.SetAttractor(flow);
        return particle;
    }
};

TEST_F(Attractors, EachFlowTakesItsOwnSteps) {
    const struct {
        Attractor Flow;
        std::size_t StepsInAFrame;
        Vec3 FirstStep;
    } cases[] = {{Attractor::Att1, 10, {2.01f, 2.92f, 4.058f}},
                 {Attractor::Att2, 5, {3, -11.3f, 5.22f}},
                 {Attractor::Att3, 1, {3, -4.2f, 6.6f}},
                 {Attractor::Att5, 1, {3, -5, 9.8f}}};
    for (const auto& [flow, steps, firstStep] : cases) {
        const std::vector<Vec3>& path = AddChens({2, 3, 4}, flow).LineRenderer->Positions;
        Frames(1);
        // One frame adds one point for each step, so the length of the path tells how many steps
        // it took.
        ASSERT_EQ(path.size(), steps);
        EXPECT_LT(glm::distance(path.front(), firstStep), 1e-5f) << static_cast<int>(flow);
    }
}

TEST_F(Attractors, TheStateIsProjectedAndColoursTheBrush) {
    ChensParticle& particle = AddChens({9, 12, 5}, Attractor::Att4);
    particle.Lerp = 0;
    particle.Projection = ChensParticle::Project::Z;
    Frames(1);
    // The state (9, 12, 5) is laid flat: x stays, y becomes z, and the height is 0.
    EXPECT_EQ(particle.Object().Position(), Vec3(9, 0, 12));
    EXPECT_EQ(particle.PaintSphere->Color, Color::FromHsv(0.25f, 1, 1));

    EXPECT_THROW(particle.SetAttractor(Attractor{5}), std::out_of_range);
    // The refused value must leave the flow that was set before.
    EXPECT_EQ(particle.CurrentAttractor(), Attractor::Att4);
}

TEST_F(Attractors, AFlowThatRunsAwayLeavesItsObjectAndItsPathFinite) {
    const ChensParticle& particle = AddChens({2, 3, 4}, Attractor::Att2);
    Wait(1);
    EXPECT_TRUE(IsFinite(particle.Object().Position()));
    // At five steps a frame, four frames would already make 20 points, so the path must have been
    // cut short.
    EXPECT_LT(particle.LineRenderer->Positions.size(), 20u);
}

TEST_F(Attractors, ALorenzStepIsGlidedInElevenFrames) {
    SceneObject& object = SceneObject::Create("particle");
    object.SetPosition(Vec3(1));
    object.Add<LorenzParticle>().Projection = LorenzParticle::Project::Self;
    const Vec3 firstStep{0.99f, 1.25f, 0.97333f};

    Frames(5);
    // Half way from y = 1 to 1.25 is 1.125, and it is reached after five frames.
    EXPECT_LT(glm::distance(object.Position(), Lerp(Vec3(1), firstStep, 0.5f)), 1e-4f);
    Frames(6);
    EXPECT_LT(glm::distance(object.Position(), firstStep), 1e-4f);
    Frames(1);
    // The twelfth frame has left the first step at y = 1.25, so the next glide is under way.
    EXPECT_GT(object.Position().y, 1.26f);
}

} // namespace
} // namespace Orvanel
