/*
 * Checks which colour a pen gives its brush, material and particles: first from its level and
 * then, in draw mode, from where it stands.
 */
#include "circle/CircleGame.h"

#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/PaintSphere.h"
#include "platform/graphics/ParticleSystem.h"

namespace Orvanel::CircleGame {
namespace {

TEST(PenScript, AnOrdinaryPenWearsTheColourOfItsLevel) {
    TestGame game(QuietGame());
    PenScript& pen = Circle().Rig.PencilPrefab.Instantiate<PenScript>();
    pen.SetPenLevel(12);
    // Black is passed but not used: the level decides the colour of an ordinary pen, and level 12
    // wears entry 2.
    pen.SetColor(Colors::Black, false);
    const Color expected = pen.Colors[2];
    EXPECT_EQ(pen.PaintSphere().Color, expected);
    EXPECT_EQ(pen.DrawParticle->StartColor, expected);

    // Becoming the special pen does not repaint the material by itself.
    pen.SetPenLevel(PenLevels::Special);
    EXPECT_EQ(pen.Renderer->Material->Color, expected);

    // The colour must carry over to the particles that take the place of the first ones.
    pen.ChangeParticle();
    EXPECT_FALSE(pen.DrawParticle->Object().IsShown());
    EXPECT_EQ(pen.DrawParticle1->FirstChild().StartColor, expected);
}

TEST(PenScript, DrawModeColoursTheLineByPosition) {
    TestGame game(QuietGame());
    PenScript& pen = Circle().Rig.PencilPrefab.Instantiate<PenScript>();
    Bitmap picture(2, 2);
    // Pure green has hue 1/3. The third case stands far out in z and still has to hit this pixel.
    picture.At(1, 0) = {0, 255, 0, 255};
    pen.TextureToDraw = std::make_shared<Bitmap>(picture);
    pen.DrawMode = true;

    const std::vector<std::tuple<PenScript::DrawType, Vec3, float>> cases{
        {PenScript::DrawType::RotationAngle, {5, 0, 0}, 0.5f},
        {PenScript::DrawType::Distance, {0, 0, 15}, 0.25f},
        {PenScript::DrawType::TextureDraw, {10, 0, 500}, 1.0f / 3}};
    for (const auto& [rule, position, hue] : cases) {
        pen.DrawingType = rule;
        pen.Object().SetPosition(position);
        game.Frames(1);
        const Color shown = pen.PaintSphere().Color;
        const Color expected = Color::FromHsv(hue, 1, 1);
        EXPECT_LT(glm::distance(Vec3(shown.R, shown.G, shown.B), Vec3(expected.R, expected.G, expected.B)), 1e-4f);
    }
}

} // namespace
} // namespace Orvanel::CircleGame
