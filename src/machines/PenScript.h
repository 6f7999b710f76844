#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Material.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace Orvanel {

class MeshRenderer;
class PaintSphere;
class ParticleSystem;

/// A pen: the one thing that draws. Its machine carries it over a canvas; it shows its level by the colour of its
/// body, its line and its sparkles.
class PenScript final : public Component {
public:
    /// The rules by which a pen in draw mode takes its colour from its position.
    enum class DrawType { RotationAngle, Distance, TextureDraw };

    // Set by the scene.
    Handle<Orvanel::PaintSphere> Brush;
    /// The sparkles that trail the pen, and the richer ones of the larger scale steps.
    Handle<ParticleSystem> DrawParticle;
    Handle<ParticleSystem> DrawParticle1;
    /// The part that wobbles, unless LocalRotate is set.
    Handle<SceneObject> PenParent;
    bool LocalRotate = false;
    /// When set, the pen is coloured every frame by its position, by the rule DrawingType.
    bool DrawMode = false;
    DrawType DrawingType = DrawType::RotationAngle;
    std::shared_ptr<const Bitmap> TextureToDraw;
    /// The body's material and the line's colour of each level.
    std::vector<MaterialPtr> LevelMaterials;
    std::vector<Color> Colors;
    Handle<MeshRenderer> Renderer;
    /// Under the tip; hidden while the pen is in the air.
    Handle<SceneObject> Shadow;

    Orvanel::PaintSphere& PaintSphere() const { return *Brush; }

    int PenLevel() const { return m_PenLevel; }
    /// Also gives the body that level's material. PenLevels::Special leaves the body as it is.
    void SetPenLevel(int level);

    /// Colours the line and the sparkles: with `color` for the special pen, else with the colour of the pen's level.
    void SetColor(Color color, bool isSpecialOffer);
    /// Makes the pen run through the rainbow for as long as it exists.
    void SpecialOffer();
    /// Switches to the second kind of sparkles.
    void ChangeParticle();
    /// Hides the pen at once and destroys it.
    void Remove();

    /// Copy the level materials' colours into Colors, and the other way round.
    void AddMaterialColor();
    void SetPenColors();

    /// From this scale step of the circle machine on, pens trail the second kind of sparkles.
    static constexpr int SecondParticleStep = 4;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Wobble();
    void ShowParticle(ParticleSystem& shown, ParticleSystem& hidden);
    void ColorParticles(Color color);
    Color ColorAt(Vec3 position) const;

    Handle<ParticleSystem> m_ActiveParticle;
    int m_PenLevel = 0;
};

} // namespace Orvanel
