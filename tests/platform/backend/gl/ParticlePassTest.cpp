/*
 * Draws particle patterns and lines into an offscreen window and reads single pixels back. Objects
 * are placed in world units, and SeenAt turns a point on the ground into a pixel after drawing a
 * fresh frame, so a change to the scene shows in the next check. The tests cover patterns that are
 * paused, hidden and stacked, and lines with points that have no place on the screen.
 */
#include "platform/backend/gl/Renderer.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/Screen.h"
#include "support/EngineFixture.h"

#include <limits>

namespace Orvanel {
namespace {

constexpr int Width = 200;
constexpr int Height = 300;
constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

/// A black world seen from straight above at 100 pixels a unit.
class DrawnParticles : public EngineFixture {
protected:
    DrawnParticles() {
        Screen::Current() = {Width, Height};
        auto& camera = SceneObject::Create("camera").Add<Camera>();
        camera.Object().SetLocalPosition({0, 1, 0});
        camera.Object().SetLocalRotation(FromEuler({90, 0, 0}));
        // From a height of 1, 90 degrees reach one unit either side, and that unit fills half of
        // the 200 pixels across.
        camera.Lens.FieldOfView = 90;
    }

    /// One circle of radius 0.2, half a unit from the middle.
    ParticleSystem& AddCircle(float degrees, Color color) {
        auto& system = SceneObject::Create("system").Add<ParticleSystem>();
        // Turn moves the circle around the middle: 0 degrees puts it at x = 0.5 and 90 degrees at
        // z = 0.5, so its outer edge lies at 0.7.
        const Figure figure{.Size = Vec2(0.2f), .Orbit = Vec2(0.5f), .Turn = Vec2(degrees)};
        system.Material = ParticleMaterial::Outlines({.LineWidth = 0.05f, .ColorWheel = {color}, .Figures = {figure}});
        // Duration and Lifetime far outlast a test, so a pattern goes only when the test takes it
        // away.
        system.Duration = 100;
        system.Lifetime = 100.1f;
        Wait(0.2);
        return system;
    }

    // Rows count downwards while z points up the picture, so (0, 0.7) is read at pixel (100, 80).
    // Stay below 1 in x and above -1.5 in z, or the pixel lies outside the picture.
    Color SeenAt(float x, float z) {
        m_Renderer.DrawFrame();
        const Bitmap::Pixel pixel =
            m_Renderer.ReadScreen().At(static_cast<int>(100 + 100 * x), static_cast<int>(150 - 100 * z));
        return Color::Hex(static_cast<std::uint32_t>(pixel.R << 16 | pixel.G << 8 | pixel.B));
    }

    // The window comes before the renderer, which is built on it.
    Window m_Window{{.Width = Width, .Height = Height, .Offscreen = true}};
    Renderer m_Renderer{m_Window};
};

TEST_F(DrawnParticles, FrozenPatternsStayWhereTheyWereStackInOrderAndGoWithTheirSystems) {
    ParticleSystem& red = AddCircle(90, Red);
    EXPECT_EQ(SeenAt(0, 0.7f), Red);
    EXPECT_EQ(SeenAt(0, 0.5f), Colors::Black) << "an outline is hollow";
    red.Pause();
    EXPECT_EQ(SeenAt(0, 0.7f), Red);

    AddCircle(0, Green).Pause();
    EXPECT_EQ(SeenAt(0.7f, 0), Green);
    EXPECT_EQ(SeenAt(0, 0.7f), Red);

    ParticleSystem& blue = AddCircle(90, Blue);
    blue.Pause();
    // Blue lies on the same spot as red. Showing red again must not lift it above blue.
    red.Object().Hide();
    red.Object().Show();
    EXPECT_EQ(SeenAt(0, 0.7f), Blue);

    blue.Object().Hide();
    EXPECT_EQ(SeenAt(0, 0.7f), Red);
    red.Object().Hide();
    EXPECT_EQ(SeenAt(0, 0.7f), Colors::Black);
    // Green shares no pixels with the others and must survive their removal.
    EXPECT_EQ(SeenAt(0.7f, 0), Green);
}

TEST_F(DrawnParticles, ALineBreaksAtPointsThatCannotBeDrawn) {
    auto& line = SceneObject::Create("line").Add<LineRenderer>();
    line.Color = Red;
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Besides values that are not finite or far too large, (0, 5, 0) is an ordinary point that
    // lies behind the camera, which looks down from a height of 1.
    for (const Vec3 bad : {Vec3(std::nanf("")), Vec3(Infinity, 0, 0), Vec3(0, 0, 1e30f), Vec3(0, 5, 0)}) {
        line.Positions = {{-0.9f, 0, 0}, {-0.3f, 0, 0}, bad, {0.3f, 0, 0}, {0.9f, 0, 0}};
        EXPECT_EQ(SeenAt(-0.6f, 0), Red);
        // A line joined across the bad point would pass through here.
        EXPECT_EQ(SeenAt(0, 0), Colors::Black);
        EXPECT_EQ(SeenAt(0.6f, 0), Red);
    }
}

} // namespace
} // namespace Orvanel
