/*
 * Supplies the pens, income markers, ground and lens that the maps have in common. Pen and
 * IncomeMarker return templates: a name and a function that furnishes an empty object. The
 * function holds a PenLook or MarkerLook with ready meshes and materials, so objects built from
 * one template share them, and a change to a shared material shows on all of them. BuildPen and
 * BuildMarker then add the script and wire the child objects into its fields.
 */
#include "scenes/maps/MapParts.h"

#include "core/utilities/Layer.h"
#include "machines/IncomePoint.h"
#include "machines/PenScript.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/PaintSphere.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/WorldText.h"
#include "scenes/kit/Theme.h"
#include "scenes/maps/Palette.h"

namespace Orvanel::MapParts {
namespace {

/// The top bar's middle is shallower than its corners, and a round drawing fits between those.
constexpr float TopInset = Theme::TopBarHeight - 60;

constexpr Color Wood = Color::Hex(0xf3c993);
constexpr Color Gold = Color::Hex(0xffc42e);
constexpr Color DeepGold = Color::Hex(0xf59b14);
constexpr Color PaleGold = Color::Hex(0xfff3b8);

/// The mesh with its normals bent upwards. The light comes from above, and an upright pen would otherwise look much
/// darker than the line it draws.
MeshPtr CatchingLight(const Mesh& mesh) {
    // Works on a copy, so the given mesh keeps its own normals.
    std::vector<MeshVertex> vertices = mesh.Vertices();
    for (MeshVertex& vertex : vertices) {
        // A sideways normal (1, 0, 0) becomes (1, 0.7, 0) and, at length 1 again, about (0.82,
        // 0.57, 0). The sum cannot vanish: even a normal pointing straight down keeps a length of
        // 0.3.
        vertex.Normal = DirectionOf(vertex.Normal + 0.7f * Axis::Up);
    }
    return std::make_shared<const Mesh>(std::move(vertices), mesh.Triangles());
}

/// The meshes and materials that all pens of a template share. The model is one unit tall.
struct PenLook {
    static constexpr float Radius = 0.1f;
    static constexpr int Sides = 10;

    /// White, for the level's material to colour: the nib, the barrel and its rounded end.
    MeshPtr Body = CatchingLight(*MeshBuilder()
                                      .Sides(Sides)
                                      .Lathe({{0, 0}, {0.045f, 0.18f}}, Colors::White)
                                      .Lathe({{Radius, 0.42f}, {Radius, 0.96f}, {0.07f, 1}, {0, 1}}, Colors::White)
                                      .Build());
    /// The sharpened wood and a white band.
    MeshPtr Trim = MeshBuilder()
                       .Sides(Sides)
                       .Lathe({{0.045f, 0.18f}, {Radius, 0.42f}, {0, 0.6f}}, Wood)
                       .Lathe({{0.104f, 0.8f}, {0.104f, 0.87f}}, Colors::White)
                       .Build();
    MeshPtr Shadow = MeshBuilder().Sides(Sides).SoftDisc(0.08f, 0.12f).Build();
    MaterialPtr TrimMaterial = Material::Unlit(); // It faces away from the light, and would look grey.
    MaterialPtr ShadowMaterial = Material::Shadow();
    std::vector<Color> LevelColors = Palette::PenColors();
    std::vector<MaterialPtr> LevelMaterials;

    // The colours are filled by their initializer before this body runs. Material i belongs to
    // colour i, and both lists go to the pen's script, so they must stay equally long.
    PenLook() {
        for (const Color color : LevelColors) {
            LevelMaterials.push_back(Material::Lit(color, 0.6f));
        }
    }
};

ParticleSystem& AddSparkles(SceneObject& parent, float size, float perSecond) {
    auto& sparkles = parent.AddChild("sparkles").Add<ParticleSystem>();
    sparkles.Lifetime = 0.5f;
    sparkles.EmissionRate = perSecond;
    sparkles.StartSize.Multiplier = size;
    // Speed grows with size, so the burst keeps its proportions on a pen of another height. A size
    // of 0.2 starts at 0.8 and at that speed gets 0.4 far in its lifetime of 0.5.
    sparkles.StartSpeed = 4 * size;
    sparkles.Spread = 70;
    // Half a size up, so that a sparkle starts on the ground and not halfway through it.
    sparkles.Object().SetLocalPosition({0, size / 2, 0});
    return sparkles;
}

void BuildPen(SceneObject& object, const PenLook& look, float height, float brushRadius) {
    auto& pen = object.Add<PenScript>();
    pen.Colors = look.LevelColors;
    pen.LevelMaterials = look.LevelMaterials;

    // The brush hangs from the object and not from the scaled model, so brushRadius is not
    // multiplied by the pen's height.
    pen.Brush = object.AddChild("brush").Add<PaintSphere>();
    pen.Brush->Radius = brushRadius;

    SceneObject& model = object.AddChild("model");
    model.SetLocalScale(height);
    pen.Shadow = model.AddChild("shadow");
    pen.Shadow->Add<MeshRenderer>(look.Shadow, look.ShadowMaterial);
    // Body and trim hang from this child and the shadow does not, so tilting it moves the pen and
    // leaves its shadow on the ground.
    pen.PenParent = model.AddChild("wobble");
    // Starts with the material of the first level. The trim is a separate mesh because it keeps
    // its colours at every level.
    pen.Renderer = pen.PenParent->AddChild("body").Add<MeshRenderer>(look.Body, look.LevelMaterials.front());
    pen.PenParent->AddChild("trim").Add<MeshRenderer>(look.Trim, look.TrimMaterial);

    pen.DrawParticle = AddSparkles(object, 0.2f * height, 12);
    pen.DrawParticle1 = AddSparkles(object, 0.3f * height, 4);
    // Hangs from the second system and has no field of its own in the script.
    AddSparkles(pen.DrawParticle1->Object(), 0.16f * height, 4);
}

std::vector<Vec2> StarOutline(float radius) {
    constexpr int Corners = 10;
    std::vector<Vec2> outline;
    for (int corner = 0; corner < Corners; ++corner) {
        // Corners follow each other every 36 degrees and alternate between the full radius and
        // half of it, which makes five points. The coin's radius of 0.2 gives inner corners at
        // 0.1. Starting at -90 puts the first point on the outline's vertical axis.
        const Vec3 point = PointOnCircle(FullTurn * static_cast<float>(corner) / Corners - 90,
                                         corner % 2 == 0 ? radius : 0.5f * radius);
        outline.emplace_back(point.x, point.z);
    }
    return outline;
}

/// A gold coin with a star, which spins on a white stud.
struct MarkerLook {
    MeshPtr Stud = MeshBuilder().Sides(12).Lathe({{0.2f, 0}, {0.2f, 0.3f}, {0.08f, 0.42f}}, Colors::White).Build();
    MeshPtr Coin = MeshBuilder()
                       .Lathe({{0.27f, -0.06f}, {0.31f, -0.02f}, {0.31f, 0.03f}, {0.28f, 0.06f}, {0.24f, 0.05f}}, Gold)
                       .Lathe({{0.24f, 0.05f}, {0.22f, 0.02f}, {0, 0.02f}}, DeepGold)
                       .Extrude(StarOutline(0.2f), 0.06f, 0, PaleGold, {{0, 0.05f, 0}})
                       .Build();
    MeshPtr Shadow = MeshBuilder().Sides(12).SoftDisc(0.3f, 0.2f).Build();
    MaterialPtr Polished = Material::Lit(Colors::White, 0.7f);
    MaterialPtr ShadowMaterial = Material::Shadow();
};

void BuildMarker(SceneObject& object, const MarkerLook& look) {
    auto& point = object.Add<IncomePoint>();
    object.AddChild("shadow").Add<MeshRenderer>(look.Shadow, look.ShadowMaterial);
    object.AddChild("stud").Add<MeshRenderer>(look.Stud, look.Polished);

    point.FlipperTransform = object.AddChild("flipper");
    // Just above the stud, which ends at 0.42. The coin reaches about 0.31 from this point, so it
    // clears the ground however it is turned.
    point.FlipperTransform->SetLocalPosition({0, 0.45f, 0});
    point.FlipperTransform->Add<MeshRenderer>(look.Coin, look.Polished);

    SceneObject& label = object.AddChild("label");
    label.Hide();
    SceneObject& amount = label.AddChild("amount");
    amount.SetLocalPosition({0, 0.7f, 0});
    point.EarnText = amount.Add<WorldText>("", Theme::Outlined.Sized(0.66f).Colored(Theme::CoinGold));
}

} // namespace

Template Pen(float height, float brushRadius) {
    // The look is made once, when Pen is called, and not for each object. Height and radius are
    // captured by value, so the template can outlive this call. A second call makes a look of its
    // own.
    return {"pen", [=, look = PenLook()](SceneObject& object) { BuildPen(object, look, height, brushRadius); }};
}

Template IncomeMarker() {
    return {"income-point", [look = MarkerLook()](SceneObject& object) { BuildMarker(object, look); }};
}

MaterialPtr AddGround(SceneObject& parent, float size, Color color) {
    SceneObject& ground = parent.AddChild("ground");
    ground.SetRenderLayer(IndexOf(Layer::Ground));
    // The mesh is white, so the material's colour alone decides how the ground looks. Returning
    // that material lets a map recolour the ground later.
    return ground.Add<MeshRenderer>(MeshBuilder().Quad(Vec2(size), Colors::White).Build(), Material::Ground(color))
        .Material;
}

Lens PlayLens(float fieldOfView) {
    return {.FieldOfView = fieldOfView, .TopInset = TopInset, .BottomInset = Theme::ButtonAreaHeight};
}

} // namespace Orvanel::MapParts
