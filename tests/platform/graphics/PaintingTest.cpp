/*
 * Moves a brush over a canvas one physics step at a time and reads back single texels. The brush
 * paints while the engine steps, so setting its position alone leaves no mark. What lies between
 * two positions is filled in by joining them, and the tests look at the shape of that join, its
 * soft edge, and the events that must break it.
 */
#include "platform/engine/Engine.h"
#include "platform/graphics/PaintCanvas.h"
#include "platform/graphics/PaintSphere.h"
#include "platform/scene/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace Orvanel {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Blue{0, 0, 1};

/// A world unit is one texel here.
class Painting : public testing::Test {
protected:
    Painting() {
        m_Brush.Color = Red;
        m_Brush.Radius = 3;
    }

    static PaintCanvas& AddCanvas(float size) {
        PaintCanvas& canvas = SceneObject::Create("canvas").Add<PaintCanvas>();
        canvas.Size = size;
        return canvas;
    }

    void StepTo(Vec3 position) {
        m_Brush.Object().SetPosition(position);
        m_Engine.Step(Time::PhysicsStep);
    }

    // A step of ten texels is wider than the brush with its six, so an unbroken line depends on
    // the joins.
    void Sweep(int fromX, int toX, float z = 0) {
        for (int x = fromX; x <= toX; x += 10) {
            StepTo({x, 0, z});
        }
    }

    float CoverageAt(float x, float z = 0) { return m_Canvas.PaintAt({x, 0, z}).A; }

    // Declared first, since the canvas and the brush are created in its scene and it has to
    // outlive them.
    Engine m_Engine{1};
    PaintCanvas& m_Canvas = AddCanvas(1024);
    PaintSphere& m_Brush = SceneObject::Create("brush").Add<PaintSphere>();
};

TEST_F(Painting, AFastBrushDrawsARoundUnbrokenCircle) {
    // Each step covers 20 degrees, about 140 texels of arc. The first pieces lie between -60 and 0
    // degrees, which is the same place as 300 to 360, so the check stops at 300.
    for (int degrees = -60; degrees <= 420; degrees += 20) {
        StepTo(PointOnCircle(static_cast<float>(degrees), 400));
    }
    // Straight pieces would cut six texels inside the circle, as the first ones do.
    for (float degrees = 0; degrees < 300; degrees += 0.25f) {
        ASSERT_EQ(m_Canvas.PaintAt(PointOnCircle(degrees, 400)), Red) << degrees;
        ASSERT_EQ(m_Canvas.PaintAt(PointOnCircle(degrees, 394.5f)).A, 0) << degrees;
        ASSERT_EQ(m_Canvas.PaintAt(PointOnCircle(degrees, 405.5f)).A, 0) << degrees;
    }
}

TEST_F(Painting, TheSoftEdgeHasNoBeadsAndSurvivesRetracing) {
    // Gives the right half a blue ground, so that the same red edge can be compared on bare paper
    // and on paint.
    m_Canvas.PaintLine({0, 0, 0}, {300, 0, 0}, 20, Blue);
    Sweep(-200, 200);
    const Color onGround = m_Canvas.PaintAt({-100, 0, 2.5f});
    const Color onBlue = m_Canvas.PaintAt({100, 0, 2.5f});
    // On bare paper a half-covered texel keeps the pure colour and is only less opaque; it must
    // not mix with the empty ground.
    EXPECT_EQ(onGround.WithAlpha(1), Red);
    EXPECT_NEAR(onGround.A, 0.6f, 0.2f);
    // Over blue the share of red has to equal the coverage on bare paper.
    EXPECT_NEAR(onBlue.R, onGround.A, 0.02f);
    for (float x = 100; x < 130; ++x) {
        EXPECT_EQ(m_Canvas.PaintAt({-x, 0, 2.5f}), onGround) << x;
        EXPECT_NEAR(m_Canvas.PaintAt({x, 0, 2.5f}).R, onBlue.R, 0.02f) << x;
    }

    // Blending the edge anew on each pass would make it more opaque until it was solid.
    for (int pass = 0; pass < 20; ++pass) {
        Sweep(-200, 200);
    }
    EXPECT_EQ(m_Canvas.PaintAt({-100, 0, 2.5f}), onGround);
}

TEST_F(Painting, AHairlineIsStillVisible) {
    m_Brush.Radius = 0.001f;
    Sweep(0, 100);
    // The line at z = 0 runs between two rows of texels with centres at -0.5 and 0.5. Both
    // together could reach 2, so both must be nearly full.
    EXPECT_GT(CoverageAt(50, -0.5f) + CoverageAt(50, 0.5f), 1.6f);
}

TEST_F(Painting, TheLineBreaksWhenTheBrushLeavesThePaper) {
    SceneObject& brush = m_Brush.Object();
    // Gap is where the brush goes on after the event, and Coverage what is then found at x = 15,
    // between the old line and the new one: 1 if they were joined, 0 if not. The last case has no
    // event but a step of 200, too far to be joined.
    const struct {
        const char* What;
        std::function<void()> Happens;
        int Gap;
        float Coverage;
    } cases[] = {
        {"nothing", [] {}, 30, 1},
        {"hidden", [&] { brush.Hide(), brush.Show(); }, 30, 0},
        {"lifted", [&] { StepTo(brush.Position() + Vec3(0, 4, 0)); }, 30, 0},
        {"re-parented", [&] { brush.SetParent(&SceneObject::Create("arm")); }, 30, 0},
        {"not a number", [&] { StepTo(Vec3(std::numeric_limits<float>::quiet_NaN())); }, 30, 0},
        {"infinite",
         [&] {
             StepTo({std::numeric_limits<float>::infinity(), 0, 0});
         },
         30, 0},
        {"jumped", [] {}, 200, 0},
    };
    for (const auto& [what, happens, gap, coverage] : cases) {
        m_Canvas.Clear();
        // Lifts the brush off the paper, so that the line of the case before is not joined to this
        // one.
        StepTo({0, 100, 0});
        Sweep(-100, 0);
        happens();
        Sweep(gap, gap + 100);
        EXPECT_EQ(CoverageAt(-5), 1) << what;
        EXPECT_EQ(CoverageAt(15), coverage) << what;
        EXPECT_EQ(CoverageAt(static_cast<float>(gap + 5)), 1) << what;
    }
}

TEST_F(Painting, AHiddenCanvasKeepsItsDrawingUntilItIsCleared) {
    EXPECT_TRUE(m_Canvas.IsBlank());
    Sweep(0, 50);
    m_Canvas.Object().Hide();
    // Passes over x = 100 while the canvas is hidden, which must leave nothing there.
    Sweep(60, 150);
    EXPECT_EQ(CoverageAt(25), 1);
    EXPECT_EQ(CoverageAt(100), 0);
    m_Canvas.Clear();
    EXPECT_TRUE(m_Canvas.IsBlank());
}

TEST_F(Painting, OnlyTheLargestOfStackedCanvasesIsPaintedUpToItsRim) {
    const PaintCanvas& smaller = AddCanvas(500);
    // The canvas ends at 512, so this runs along its rim and leaves the paper at both ends.
    Sweep(-600, 600, -511);
    Sweep(-600, 600);
    EXPECT_TRUE(smaller.IsBlank());
    EXPECT_EQ(CoverageAt(0), 1);
    EXPECT_EQ(CoverageAt(511, -511), 1);
}

} // namespace
} // namespace Orvanel
