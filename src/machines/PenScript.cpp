/*
 * Keeps a pen's body, line and sparkles in the colour that its level, its position or the rainbow
 * demands. SetPenLevel changes only the level and the body's material, while SetColor changes the
 * brush and the active sparkles, so a full change of level needs both. Draw mode and the rainbow
 * send their own colours through SetColor with isSpecialOffer set. One of the two particle systems
 * is shown at a time, and only that one is coloured.
 */
#include "machines/PenScript.h"

#include "core/Registry.h"
#include "machines/shared/PenLevels.h"
#include "machines/shared/PositionColor.h"
#include "platform/animation/Animate.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/PaintSphere.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

#include <stdexcept>

namespace Orvanel {
namespace {

const Vec3 WobbleTilt{3, 0, -3};
constexpr float WobbleSeconds = 0.5f;
constexpr float RainbowSeconds = 2;
/// The draw mode's rules span this far from the origin.
constexpr float DrawModeReach = 30;

/// The pixel at a place given from 0 to 1, from the lower left corner.
Color Sample(const Bitmap& picture, Vec2 place) {
    const auto texel = [](float share, int size) {
        // A share of 1 would land one past the end: with 256 pixels it gives 256, which is clamped
        // to 255. Places outside the picture take its edge pixels.
        return std::clamp(Truncate(share * static_cast<float>(size)), 0, size - 1);
    };
    const auto& pixel =
        picture.At(texel(place.x, picture.Width()), picture.Height() - 1 - texel(place.y, picture.Height()));
    const auto channel = [](int value) { return static_cast<float>(value) / Bitmap::Full; };
    return {channel(pixel.R), channel(pixel.G), channel(pixel.B), channel(pixel.A)};
}

} // namespace

void PenScript::OnCreate() {
    if (!LocalRotate) {
        Wobble();
    }
    if (Registry::ScaleCount() >= SecondParticleStep) {
        ShowParticle(*DrawParticle1, *DrawParticle);
    } else {
        ShowParticle(*DrawParticle, *DrawParticle1);
    }
    // Setting the level again gives the body the material that matches it from the start.
    SetPenLevel(m_PenLevel);
}

void PenScript::OnFrame() {
    if (DrawMode) {
        SetColor(ColorAt(Object().Position()), true);
    }
}

void PenScript::Wobble() {
    // The first leg brings the part to one extreme, so that the endless yoyo then swings between
    // both tilts and not from the rest position.
    Animate::LocalRotation(*PenParent, -WobbleTilt, WobbleSeconds).SetEase(Ease::Linear).OnComplete([this] {
        Animate::LocalRotation(*PenParent, WobbleTilt, WobbleSeconds).SetEase(Ease::Linear).SetLoop(Loop::Yoyo);
    });
}

void PenScript::SetPenLevel(int level) {
    m_PenLevel = level;
    if (level != PenLevels::Special) {
        // Levels beyond the list wrap around: with 5 materials, level 7 takes entry 2. The list
        // must not be empty.
        Renderer->Material = LevelMaterials[static_cast<std::size_t>(level) % LevelMaterials.size()];
    }
}

void PenScript::SetColor(Color color, bool isSpecialOffer) {
    // The index wraps by the number of materials, so that line and body stay on the same entry.
    // Colors must therefore be at least as long as LevelMaterials, or at() throws.
    Brush->Color = isSpecialOffer ? color : Colors.at(static_cast<std::size_t>(m_PenLevel % Count(LevelMaterials)));
    ColorParticles(Brush->Color);
}

void PenScript::SpecialOffer() {
    const auto paint = [this, body = Renderer->OwnMaterial()](float hue) {
        body->Color = PureHue(hue);
        SetColor(body->Color, true);
    };
    // Paints the first hue at once instead of waiting for the animation's first step.
    paint(0);
    Animate::Progress(*this, RainbowSeconds, paint).SetEase(Ease::Linear).SetLoop(Loop::Restart);
}

void PenScript::ChangeParticle() {
    if (m_ActiveParticle == DrawParticle1) {
        return;
    }
    ShowParticle(*DrawParticle1, *DrawParticle);
    // ColorParticles reaches only the active system, so the one just shown has to be given the
    // line's colour now.
    ColorParticles(Brush->Color);
}

void PenScript::Remove() {
    Object().Hide();
    Object().Destroy();
}

void PenScript::ShowParticle(ParticleSystem& shown, ParticleSystem& hidden) {
    m_ActiveParticle = shown;
    shown.Object().Show();
    hidden.Object().Hide();
}

void PenScript::ColorParticles(Color color) {
    m_ActiveParticle->StartColor = color;
    for (const auto& child : m_ActiveParticle->Object().Children()) {
        child->Get<ParticleSystem>()->StartColor = color;
    }
}

Color PenScript::ColorAt(Vec3 position) const {
    switch (DrawingType) {
    case DrawType::RotationAngle: return ColorByAngle(position);
    case DrawType::Distance: return ColorByDistance(position, DrawModeReach);
    case DrawType::TextureDraw:
        // Maps -30 to 30 onto 0 to 1: an x of 15 gives (15 + 30) / 60 = 0.75.
        return Sample(*TextureToDraw, (Vec2(position.x, position.z) + DrawModeReach) / (2 * DrawModeReach));
    }
    throw std::out_of_range("The pen has no such draw type.");
}

void PenScript::AddMaterialColor() {
    // Clearing first keeps a repeated call from appending the colours twice.
    Colors.clear();
    for (const MaterialPtr& material : LevelMaterials) {
        Colors.push_back(material->Color);
    }
}

void PenScript::SetPenColors() {
    for (std::size_t level = 0; level < Colors.size(); ++level) {
        LevelMaterials.at(level)->Color = Colors[level];
    }
}

} // namespace Orvanel
