/*
 * Checks the curves that rotating objects follow and two machines built on rotation. The curves
 * are compared with points worked out by hand, without a scene. The machine tests load a scene,
 * change the rotator's public settings, let game time pass and then look at what was left behind:
 * coloured copies, stamps on the canvas or earnings in a text. Each test starts its own game, so
 * settings do not carry over.
 */
#include "core/CameraManager.h"
#include "machines/prototypes/CircleRotaterBehaviour.h"
#include "machines/prototypes/CircleUIController.h"
#include "machines/prototypes/PolygonRotator.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/PaintCanvas.h"
#include "platform/graphics/TrailRenderer.h"
#include "support/FirstInScene.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace Orvanel {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

// Reads the colour from the object's own mesh, so the object must carry a MeshRenderer with a
// material.
Color ColorOf(const SceneObject& object) {
    return object.Get<MeshRenderer>()->Material->Color;
}

TEST(RotatorCurves, PassThroughTheirKnownPoints) {
    using enum RotationType;
    // At this angle the sine is 0.6 and the cosine -0.8.
    const float angle = std::atan2(0.6f, -0.8f);
    // The radius is 10, so the circle in YZ has y = 10 * 0.6 = 6 and z = 10 * -0.8 = -8.
    // DeformedInfinity, Diamond and Arrow share x = -8 and y = 6 and differ in z: 10 * 0.6 * -0.8
    // = -4.8, 10 * (-0.8)^3 = -5.12 and 10 * (-0.8)^4 = 4.096.
    const struct {
        RotationType Curve;
        RotaionPlain Plane;
        Vec3 Point;
    } cases[] = {{PlainCircle, RotaionPlain::YZ, {0, 6, -8}},
                 {PlainCircle, RotaionPlain::XZ, {6, 0, -8}},
                 {PlainCircle, RotaionPlain::XY, {6, -8, 0}},
                 {DeformedInfinity, {}, {-8, 6, -4.8f}},
                 {Diamond, {}, {-8, 6, -5.12f}},
                 {Arrow, {}, {-8, 6, 4.096f}},
                 {DNA, {}, {2.16f, -10.24f, -6.63552f}},
                 {ButterFly, {}, {-2.25f, -1.0546875f, -5.12f}},
                 {EightShape, {}, {2, 6, -4.8f}}};
    for (const auto& [curve, plane, point] : cases) {
        EXPECT_LT(glm::distance(PointOnCurve(curve, plane, angle, 10), point), 1e-4f) << static_cast<int>(curve);
    }
    EXPECT_FLOAT_EQ(PointOnCurve(EightShape, {}, 0, 7).x, 3);
}

TEST(CircleRotator, LeavesColouredCopiesAtItsIntervalUntilASaleHidesThem) {
    TestGame game({.Scene = "CircleRotator"});
    CircleRotaterBehaviour& rotator = *FirstInScene<CircleUIController>().OpenRotator();
    const SceneObject& copies = *rotator.TrailObjectsParent;
    // Copies may exist before the interval is set, so the new ones are counted from here.
    const int earlier = copies.ChildCount();
    rotator.SetInterval(0.5f);
    rotator.SetColors({Red});
    game.Wait(1.3);
    // 1.3 seconds hold two full intervals of 0.5, so a third copy means that the first one did not
    // wait for a whole interval.
    ASSERT_EQ(copies.ChildCount(), earlier + 3);
    EXPECT_EQ(ColorOf(copies.Child(2)), Red);

    rotator.SetColors({Green, Blue});
    rotator.ChangeColor(1, false);
    rotator.ChangeColor(2, true);
    rotator.SetColors({});
    // Index 2 lies past the two colours, yet the torus ends up Green, the colour at index 0.
    // Emptying the palette afterwards must not change that.
    EXPECT_EQ(ColorOf(*rotator.InitialTorus), Green);
    EXPECT_EQ(rotator.InitialTorus->Get<TrailRenderer>()->Color, Green);
    // A copy keeps the colour it was made with when the palette and the torus change.
    EXPECT_EQ(ColorOf(copies.Child(2)), Red);

    rotator.Rotators = {rotator};
    rotator.SellObject();
    EXPECT_FALSE(rotator.Object().IsActive());
    // The parent of the copies stays shown after the sale, so the copies have to be switched off
    // one by one.
    EXPECT_TRUE(copies.IsShown());
    for (const auto& copy : copies.Children()) {
        EXPECT_FALSE(copy->IsActive());
    }
}

TEST(CircleRotator, ArrowKeysTurnTheCameraAboutTheOrigin) {
    TestGame game({.Scene = "CircleRotator"});
    const SceneObject& camera = CameraManager::Instance()->VirtualCameras[0]->Object();
    const float step = FirstInScene<CircleUIController>().CamRotateSpeed / 120;
    const Vec3 start = camera.Position();
    game.Key("Right");
    game.Key("Down");
    // The right factor acts first, so this turns about Up for the Right key and then about Forward
    // for the Down key, in the order the keys were pressed.
    const Vec3 expected = AngleAxis(-step, Axis::Forward) * AngleAxis(step, Axis::Up) * start;
    EXPECT_LT(glm::distance(camera.Position(), expected), 1e-3f);
}

TEST(PolygonStamp, StampsOnItsIntervalAndTakesOneBelowOneAsOne) {
    TestGame game({.Scene = "PolygonStamp"});
    auto& rotator = FirstInScene<PolygonRotator>();
    auto& canvas = FirstInScene<PaintCanvas>();
    for (const auto& [interval, stampingFrames] : {std::pair{10, 4}, {0, 20}, {-3, 20}}) {
        rotator.Interval = interval;
        int frames = 0;
        for (int frame = 0; frame < 20; ++frame) {
            // Wiped before each frame, so that a canvas with paint on it means that this very
            // frame stamped.
            canvas.Clear();
            game.Frames(1);
            frames += canvas.IsBlank() ? 0 : 1;
        }
        EXPECT_EQ(frames, stampingFrames) << interval;
    }
}

TEST(PolygonStamp, PulsesBetweenItsLimitsWhileATapRaisesItsEarningForAMoment) {
    TestGame game({.Scene = "PolygonStamp"});
    auto& rotator = FirstInScene<PolygonRotator>();
    rotator.ScaleAmount = 0.125f;
    // Both start at 1, between the limits, so each limit has to be reached within the 200 frames
    // to pass.
    float smallest = 1;
    float largest = 1;
    for (int frame = 0; frame < 200; ++frame) {
        game.Frames(1);
        smallest = std::min(smallest, rotator.Sprite->LocalScale().x);
        largest = std::max(largest, rotator.Sprite->LocalScale().x);
    }
    // The tolerance is just wider than the ScaleAmount of 0.125.
    EXPECT_NEAR(smallest, 0.5f, 0.13f);
    EXPECT_NEAR(largest, 10, 0.13f);

    // Takes the difference of the shown number before and after the play, so whatever was earned
    // earlier does not count.
    const auto gainOver = [&game](const auto& play) {
        const float before = std::stof(game.Text("value"));
        play();
        return std::stof(game.Text("value")) - before;
    };
    const float tapped = gainOver([&] {
        game.Press();
        game.Frames(59);
    });
    EXPECT_NEAR(tapped, 62.1f, 0.3f);
    // These frames follow directly on the tapped ones, so the lower gain shows that the raise has
    // worn off.
    EXPECT_NEAR(gainOver([&] { game.Frames(60); }), 60.5f, 0.02f);
}

TEST(PolygonStamp, CopiesOfTheTorusTakeThePaletteInTurnAndSurviveAnEmptyOne) {
    TestGame game({.Scene = "PolygonStamp"});
    auto& rotator = FirstInScene<PolygonRotator>();
    rotator.ShownType = PolygonRotator::ObjectsType::Torus;
    rotator.SwitchObject();
    rotator.IsPainting = false;
    rotator.Colors = {Red, Green, Blue};
    game.Wait(0.9);
    // The copies made so far must keep their colours, and the next one has to be made without a
    // palette.
    rotator.Colors.clear();
    game.Wait(0.2);

    std::vector<Color> colors;
    for (const auto& object : World::Current().Root().Children()) {
        // The rotator's own sprite has the same name as its copies and is told apart by its
        // address.
        if (object->Name() == "sprite" && object.get() != rotator.Sprite) {
            colors.push_back(ColorOf(object->Child(PolygonRotator::TorusChild)));
        }
    }
    // The fourth copy starts the palette over with Red. The fifth is compared with the last entry
    // of Objects, so no fixed colour is asked of it.
    EXPECT_EQ(colors, (std::vector{Red, Green, Blue, Red, ColorOf(*rotator.Objects.back())}));
}

} // namespace
} // namespace Orvanel
