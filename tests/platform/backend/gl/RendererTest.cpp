/*
 * Draws a table with a paint canvas through the whole renderer and compares pixels. The fixture
 * builds engine, window, renderer and scene in that order, and the helpers take positions relative
 * to the table. Draw returns a picture of its own, so a test can hold an earlier one against a
 * later one. The tests cover the order of paint and parts, smooth lines and edges, photos taken by
 * a second camera, and transforms that cannot be drawn.
 */
#include "platform/backend/gl/Renderer.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/PaintCanvas.h"
#include "platform/scene/Screen.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace Orvanel {
namespace {

constexpr int Width = 200;
constexpr int Height = 300;
constexpr int GroundLayer = 8;
constexpr Color Red{1, 0, 0};
constexpr Color Blue{0, 0, 1};
constexpr Bitmap::Pixel RedPixel{255, 0, 0, 255};
constexpr Bitmap::Pixel BluePixel{0, 0, 255, 255};
constexpr Bitmap::Pixel WhitePixel{255, 255, 255, 255};

/// A white table with a canvas, far from the origin and seen from straight above at 100 pixels a unit.
class Rendering : public testing::Test {
protected:
    Rendering() {
        Screen::Current() = {Width, Height};
        m_Table.SetPosition({1000, 0, 1000});
        m_Table.SetRenderLayer(GroundLayer);
        m_Table.Add<MeshRenderer>(MeshBuilder().Quad({9, 9}, Colors::White).Build(), Material::Unlit());
        m_Canvas.Size = 4;
        m_Camera.Object().SetLocalPosition({0, 1, 0});
        m_Camera.Object().SetLocalRotation(FromEuler({90, 0, 0}));
        m_Camera.Lens.FieldOfView = 90;
    }

    SceneObject& AddBlueSlab(Vec3 position) {
        SceneObject& slab = m_Table.AddChild("slab");
        // Moves the slab off the table's layer, so that a camera limited to GroundLayer leaves it
        // out.
        slab.SetRenderLayer(0);
        slab.SetLocalPosition(position);
        slab.Add<MeshRenderer>(MeshBuilder().Box({0.4f, 0.02f, 0.4f}, Blue).Build(), Material::Unlit());
        return slab;
    }

    void PaintRed(Vec3 from, Vec3 to, float radius) {
        m_Canvas.PaintLine(m_Table.ToWorld(from), m_Table.ToWorld(to), radius, Red);
    }

    Bitmap Draw() {
        m_Renderer.DrawFrame();
        return m_Renderer.ReadScreen();
    }

    // The engine comes first, as the table and its children are created in its world, and it is
    // destroyed last.
    Engine m_Engine{1};
    Window m_Window{{.Width = Width, .Height = Height, .Offscreen = true}};
    Renderer m_Renderer{m_Window};
    SceneObject& m_Table = SceneObject::Create("table");
    PaintCanvas& m_Canvas = m_Table.Add<PaintCanvas>();
    Camera& m_Camera = m_Table.AddChild("camera").Add<Camera>();
};

TEST_F(Rendering, PaintLiesOnTheGroundAndUnderThePartsUntilItIsCleared) {
    AddBlueSlab({0.5f, 0.02f, 0.5f});
    PaintRed({-1, 0, 0.5f}, {1, 0, 0.5f}, 0.1f);
    const Bitmap first = Draw();
    // Row 100 is z = 0.5, along the red line. The loop starts at the left edge of the picture and
    // stops before the slab, whose side lies near pixel 130.
    for (int x = 0; x < 120; ++x) {
        ASSERT_EQ(first.At(x, 100), RedPixel) << x;
    }
    EXPECT_EQ(first.At(150, 100), BluePixel);
    EXPECT_EQ(first.At(50, 200), WhitePixel);

    PaintRed({-1, 0, -0.5f}, {1, 0, -0.5f}, 0.1f);
    // Paint added after a frame was drawn has to reach the next frame too.
    EXPECT_EQ(Draw().At(50, 200), RedPixel);
    m_Canvas.Clear();
    EXPECT_EQ(Draw().At(50, 200), WhitePixel);
    m_Canvas.ClearColor = Blue;
    m_Canvas.Clear();
    EXPECT_EQ(Draw().At(50, 200), BluePixel);
}

TEST_F(Rendering, AThinLineKeepsAnEvenWeightOnACanvasShownSmall) {
    m_Camera.Object().SetLocalPosition({0, 3, 0}); // Almost eight texels a pixel.
    // From a height of 3 a unit takes about 33 pixels, so this line of 0.024 units is only 0.8
    // pixels thick.
    PaintRed({-2, 0, -0.3f}, {2, 0, 0.3f}, 0.012f);
    const Bitmap picture = Draw();
    std::set<int> weights;
    for (int x = 50; x < 150; ++x) {
        int weight = 0;
        for (int y = 100; y < 200; ++y) {
            // Red and white both have full red, so a lower value means that black was mixed in at
            // the edge of the line.
            ASSERT_EQ(picture.At(x, y).R, 255) << "a dark rim at " << x << ", " << y;
            // Green falls as red paint covers the white, so the sum over a column measures the
            // paint in it, however it is spread over the pixels.
            weight += 255 - picture.At(x, y).G;
        }
        weights.insert(weight);
    }
    // The set is sorted, so its ends are the thinnest and the thickest column. A gap in the line
    // gives a weight of 0 and fails.
    EXPECT_GT(*weights.begin() * 1.2, *weights.rbegin());
}

TEST_F(Rendering, ASlantedEdgeIsSmoothed) {
    AddBlueSlab({0, 0.02f, 0}).Rotate(Axis::Up, 5);
    const Bitmap picture = Draw();
    std::set<int> shades;
    // The slab's edge at z = 0.2 crosses this window near row 130. A hard edge would give just two
    // shades of red, 0 for the slab and 255 for the table.
    for (int x = 90; x < 110; ++x) {
        for (int y = 120; y < 140; ++y) {
            shades.insert(picture.At(x, y).R);
        }
    }
    EXPECT_GT(shades.size(), 8u);
}

TEST_F(Rendering, APhotoShowsItsLayersOpaqueAndLeavesTheScreenAlone) {
    AddBlueSlab({0.5f, 0.02f, 0.5f});
    PaintRed({0.5f, 0, 0.5f}, {1, 0, 1}, 0.1f);
    const Bitmap screen = Draw();

    // Sits on the same object as the main camera and so looks from the same place.
    Camera& photoCamera = m_Camera.Object().Add<Camera>();
    photoCamera.Target = RenderTexture{64, 64};
    photoCamera.Orthographic = true;
    photoCamera.OrthographicSize = 1;
    photoCamera.Lens.LayerMask = LayerBit(GroundLayer);
    const Bitmap16 photo = photoCamera.RenderToTarget();
    ASSERT_EQ(photo.Width(), 64);
    // The photo spans one unit either side, 32 pixels each, so (48, 16) is x = 0.5, z = 0.5. The
    // slab covers that spot on the screen, but its layer is left out here and the paint below it
    // shows.
    EXPECT_EQ(photo.At(48, 16), (Bitmap16::Pixel{0xffff, 0, 0, 0xffff}));
    EXPECT_EQ(photo.At(48, 48), (Bitmap16::Pixel{0xffff, 0xffff, 0xffff, 0xffff}));
    EXPECT_TRUE(Draw() == screen);
}

TEST_F(Rendering, BrokenTransformsAreLeftOut) {
    const Bitmap empty = Draw();
    // 3e38 is still finite but close to the float limit of about 3.4e38, so merely doubling it
    // overflows.
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 3e38f}) {
        AddBlueSlab({bad, 0, 0});
        PaintRed({bad, 0, 0}, {0, 0, bad}, 0.1f);
    }
    // A scale of 0 is finite but leaves the slab without any extent.
    AddBlueSlab({0, 0.1f, 0}).SetLocalScale(0);
    EXPECT_TRUE(Draw() == empty);
}

} // namespace
} // namespace Orvanel
