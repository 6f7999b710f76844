/*
 * Draws interface elements into an offscreen window and checks them by counting pixels of an exact
 * colour or by reading single points. Tests place boxes in canvas units around the middle, and
 * half a pixel goes to a unit, so expected areas can be worked out by hand. Most use a small
 * marked picture whose blue corner shows how it was scaled, cut or turned. The last two tests look
 * at the store of drawn pictures and at art that cannot be loaded.
 */
#include "platform/backend/gl/UiPass.h"

#include "platform/backend/sdl/Window.h"
#include "platform/base/StartupError.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

#include <fmt/core.h>

namespace Orvanel {
namespace {

using Pixel = Bitmap::Pixel;

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

class UiPassTest : public UiFixture {
protected:
    /// A red square of 100 units whose top left corner, 20 by 20, is blue.
    static Sprite Marked(Insets borders = {}, int variant = 0) {
        // The variant goes into the id, which makes the source differ while the picture looks the
        // same.
        return Sprite::FromSvg(
            fmt::format(R"(<svg id="{}" viewBox="0 0 100 100"><rect width="100" height="100" fill="red"/>)"
                        R"(<rect width="20" height="20" fill="blue"/></svg>)",
                        variant),
            borders);
    }

    void Draw() {
        // Prepare runs before the target is cleared and Draw after it, so the picture holds
        // nothing but this frame.
        m_Pass.Prepare();
        glViewport(0, 0, m_Picture.Width(), m_Picture.Height());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        m_Pass.Draw();
        glReadPixels(0, 0, m_Picture.Width(), m_Picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, m_Picture.Data());
    }

    Pixel At(Vec2 canvasPoint) const {
        const Vec2 pixel = PixelOf(canvasPoint);
        return m_Picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    int CountOf(Pixel color) const { return static_cast<int>(std::ranges::count(m_Picture.Pixels(), color)); }
    bool CoversScreen() const { return m_Pass.CoversScreen(); }

private:
    // Opened before the pass and closed after it, since members are built in the order they are
    // declared.
    Window m_Window{{.Offscreen = true}};
    UiPass m_Pass;
    Bitmap m_Picture{540, 960};
};

TEST_F(UiPassTest, ImagesAreFittedSlicedFilledAndClipped) {
    Image& image = Box(Root, "image", {0, 0}, {400, 200}).Add<Image>(Marked());
    Draw();
    // The square is fitted into 400 by 200 units at 200 by 200, so its corner is 40 units or 20
    // pixels wide. The sides of the box stay empty, as the point at -110 shows.
    EXPECT_EQ(CountOf(Blue), 20 * 20);
    EXPECT_EQ(At({-90, 90}), Blue);
    EXPECT_EQ(At({-110, 0}), Black);

    image.SetSprite(Marked(Insets::All(30)));
    Draw();
    // With borders the picture fills the box of 200 by 100 pixels, but its corners keep their own
    // size: 20 units are 10 pixels.
    EXPECT_EQ(CountOf(Blue), 10 * 10);
    EXPECT_EQ(CountOf(Red), 200 * 100 - 10 * 10);

    image.SetFillAmount(0.25f);
    Draw();
    // A quarter of the 200 pixels across is left, and it still includes the blue corner.
    EXPECT_EQ(CountOf(Red), 50 * 100 - 10 * 10);

    image.Fill = Image::FillMode::Radial;
    image.SetFillAmount(0.75f);
    Draw();
    EXPECT_EQ(At({-50, 50}), Black);
    // The missing quarter is the upper left one, which takes the blue corner with it, so the other
    // three are plain red.
    EXPECT_EQ(CountOf(Red), 150 * 100);

    image.Object().Hide();
    SceneObject& view = Box(Root, "view", {0, 0}, {100, 100});
    Box(view, "content", {0, 0}, {0, 900}).Add<Image>();
    view.Add<ScrollView>();
    Draw();
    // Of the content, 900 units high, only the view of 100 by 100 units may be seen.
    EXPECT_EQ(CountOf(White), 50 * 50);
}

TEST_F(UiPassTest, AReducedBitmapStandsUprightInItsOwnColours) {
    Bitmap photo(256, 256, Red);
    // Fills the first 128 rows, the upper half of the photo. Shown at 50 pixels across, it has to
    // be reduced from 256.
    std::fill_n(photo.Data(), 256 * 128, Blue);
    Box(Root, "photo", {0, 0}, {100, 100}).Add<Image>(Sprite::FromBitmap(std::make_shared<Bitmap>(photo)));
    Draw();
    EXPECT_EQ(At({0, 30}), Blue);
    EXPECT_EQ(At({0, -30}), Red);
}

TEST_F(UiPassTest, BatchingKeepsTheOrderOfWhatOverlaps) {
    Box(Root, "under", {0, 0}, {300, 300}).Add<Image>(Marked());
    Box(Root, "between", {0, 0}, {200, 200}).Add<Image>();
    Box(Root, "over", {0, 0}, {100, 100}).Add<Image>(Marked());
    Draw();
    // The lowest and the topmost box use the same picture. Drawing them together would leave the
    // white box on top here.
    EXPECT_EQ(At({0, 0}), Red);
    EXPECT_EQ(At({75, 0}), White);

    Image& screen = Box(Root, "screen", {0, 0}, Canvas::Size()).Add<Image>();
    Draw();
    EXPECT_TRUE(CoversScreen());
    screen.SetAlpha(0.9f);
    Draw();
    // With an alpha of 0.9 the elements below shine through, so the image no longer covers them.
    EXPECT_FALSE(CoversScreen());
}

TEST_F(UiPassTest, LatinAndChineseHaveGlyphsOfTheirOwnAndSpriteTagsShowPictures) {
    Text& text = Box(Root, "text", {0, 0}, {600, 300}).Add<Text>("", TextStyle{.Size = 200});
    text.Sprites = {Marked()};
    std::set<int> inks;
    // The last code point is for private use and stands for a missing glyph. A character without a
    // glyph of its own would leave the same ink, and the set would hold fewer than four counts.
    for (const char* character : {"A", "秒", "满", "\U0010fffd"}) {
        text.SetText(character);
        Draw();
        inks.insert(CountOf(White));
    }
    EXPECT_EQ(inks.size(), 4u) << "A character shows as the mark of a missing one.";

    text.SetColor({0, 0, 1, 1});
    // Only sprite 0 exists, so index 7 has to be passed over. The picture keeps its red although
    // the text is blue.
    text.SetText("<sprite=0><sprite=7>");
    Draw();
    EXPECT_GT(CountOf(Red), 0);
    text.SetText("<sprite index=0 tint=1>");
    Draw();
    // Tinted with blue, the red area loses its red while the blue corner stays blue.
    EXPECT_EQ(CountOf(Red), 0);
    EXPECT_GT(CountOf(Blue), 0);
}

TEST_F(UiPassTest, PicturesThatComeAndGoDoNotPileUp) {
    SpriteTextures textures;
    const Sprite lasting = Marked();
    for (int frame = 0; frame < SpriteTextures::PageBudget + 4; ++frame) {
        textures.BeginFrame({540, 960});
        textures.RasterOf(lasting, 50);
        // Numbered from 1, because variant 0 is the lasting picture. Each frame brings a new
        // picture, so without a limit the pages would grow with the frames.
        textures.RasterOf(Marked({}, frame + 1), 600);
    }
    EXPECT_LE(textures.PageCount(), SpriteTextures::PageBudget + 1);
}

TEST_F(UiPassTest, MissingOrUnusableArtStopsTheStart) {
    EXPECT_THROW(Sprite::Load("no-such-picture"), StartupError);
    EXPECT_THROW(Sprite::FromSvg("<svg viewBox="), StartupError);
}

} // namespace

} // namespace Orvanel
