/*
 * Places virtual cameras in a scene, runs frames and reads where the real camera ends up and how
 * it projects points. The brain sits on the camera's object and moves it to the view that wins by
 * priority, at once or in a blend, so a change to a view shows only after a frame has run. The
 * projection tests also set the screen size or the lens themselves.
 */
#include "platform/graphics/Camera.h"
#include "platform/graphics/CameraBrain.h"
#include "platform/scene/Screen.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Orvanel {
namespace {

class CameraRig : public EngineFixture {
protected:
    VirtualCamera& AddView(int priority, float x) {
        VirtualCamera& view = SceneObject::Create("view").Add<VirtualCamera>();
        view.Priority = priority;
        view.Object().SetPosition({x, 0, 0});
        return view;
    }

    float CameraXAfter(int frames) {
        Frames(frames);
        return m_Camera.Object().Position().x;
    }

    Camera& m_Camera = SceneObject::Create("camera").Add<Camera>();
    CameraBrain& m_Brain = m_Camera.Object().Add<CameraBrain>();
};

TEST_F(CameraRig, CentresItsTargetBetweenTheInsetsAndSpansTheSmallerSide) {
    SceneObject& target = SceneObject::Create("target");
    target.SetPosition({1000, 0, 1000});
    VirtualCamera& view = AddView(0, 0);
    view.Follow = view.LookAt = target;
    view.FollowOffset = {0, 6, -7};
    // The camera stands at (1000, 6, 993) and looks at (1000, 0, 1001), and the root of 6 * 6 + 8
    // * 8 is 10.
    view.TrackedObjectOffset = {0, 0, 1}; // Ten units from the camera.
    view.Lens = {.FieldOfView = 90, .TopInset = 300, .BottomInset = 500};
    CameraXAfter(2);

    // At width 1080 the insets count in full: 1440 - 300 - 500 leaves 640, so the centre is 500 +
    // 320 = 820 and half the smaller side 320. At width 540 they count half: 960 - 150 - 250
    // leaves 560, the centre is 250 + 280 = 530, and the width is now the smaller side, with half
    // of it 270.
    const struct {
        int Width, Height;
        float CentreY, HalfSpan;
    } screens[] = {{540, 960, 530, 270}, {1080, 1440, 820, 320}};
    for (const auto& [width, height, centreY, halfSpan] : screens) {
        Screen::Current() = {width, height};
        const Vec3 centre = m_Camera.WorldToScreen({1000, 0, 1001});
        EXPECT_LT(glm::distance(centre, Vec3(width / 2, centreY, 10)), 0.01f) << width;
        // At 90 degrees and ten units away, ten units sideways reach just the edge of the span.
        EXPECT_NEAR(m_Camera.WorldToScreen({1010, 0, 1001}).x - centre.x, halfSpan, 0.01f) << width;
        EXPECT_GT(m_Camera.WorldToScreen({1000, 0, 1005}).y, centre.y) << "what is farther away is higher up";
    }
}

TEST_F(CameraRig, AScreenRayPassesThroughItsPixel) {
    m_Camera.Object().SetRotation(FromEuler({50, 20, 0}));
    m_Camera.Lens.BottomInset = 400;
    for (const bool orthographic : {false, true}) {
        m_Camera.Orthographic = orthographic;
        const Ray ray = m_Camera.ScreenRay({100, 700});
        // Any depth along the ray must project back to the same pixel, so the 7 is arbitrary.
        EXPECT_LT(glm::distance(Vec2(m_Camera.WorldToScreen(ray.Origin + 7.0f * ray.Direction)), {100, 700}), 0.01f);
    }
}

TEST_F(CameraRig, ShowsTheEnabledViewWithTheHighestPriority) {
    VirtualCamera& low = AddView(1, 10);
    VirtualCamera& high = AddView(2, 20);
    high.Lens.LayerMask = LayerBit(9);
    EXPECT_EQ(CameraXAfter(1), 20);
    EXPECT_EQ(m_Camera.Lens.LayerMask, LayerBit(9));
    low.Priority = 3;
    EXPECT_EQ(CameraXAfter(1), 10);
    low.Object().Hide();
    EXPECT_EQ(CameraXAfter(1), 20);
    high.Object().Destroy();
    EXPECT_EQ(CameraXAfter(2), 20) << "with no view left it stays";
}

TEST_F(CameraRig, EasesFromWhereverItIs) {
    m_Brain.DefaultBlend = {BlendStyle::EaseInOut, 1};
    VirtualCamera& first = AddView(1, 100);
    EXPECT_EQ(CameraXAfter(1), 100) << "the first view is a cut";
    AddView(2, 200);
    // Sixty frames make a second. Six are a tenth of the blend, which starts slowly, and 24 more
    // reach its middle.
    EXPECT_NEAR(CameraXAfter(6), 102.5f, 1);
    EXPECT_NEAR(CameraXAfter(24), 150, 0.1f);
    first.Priority = 3;
    // The new blend starts from the 150 reached so far; a start from the second view would jump to
    // 200.
    EXPECT_NEAR(CameraXAfter(1), 150, 0.1f);
    EXPECT_EQ(CameraXAfter(61), 100);
}

} // namespace
} // namespace Orvanel
