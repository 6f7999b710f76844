/*
 * Grows and turns a sprite over a canvas, which a decal stamps with the outline of the shape
 * shown. The sprite holds the decal and one frame per ObjectsType, and the decal's outline is a
 * second copy of the choice held in ShownType. So both have to change together: the sample sets
 * the outline once at the start and again in nextShape, after SwitchObject.
 */
#include "machines/prototypes/PolygonRotator.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/PaintCanvas.h"
#include "platform/graphics/PaintDecal.h"
#include "platform/graphics/TrailRenderer.h"
#include "scenes/maps/Palette.h"
#include "scenes/samples/SampleShapes.h"
#include "scenes/samples/SampleStage.h"
#include "scenes/samples/Samples.h"

#include <array>

namespace Orvanel {
namespace {

using ObjectsType = PolygonRotator::ObjectsType;

constexpr float Reach = 5;
constexpr float CopySeconds = 8;
/// The stamp runs through the rainbow as the shape grows by this much.
constexpr float ScalePerRainbow = 12;

std::vector<Vec2> OutlineOf(ObjectsType type) {
    switch (type) {
    case ObjectsType::Rectangle: return PolygonOutline(4);
    case ObjectsType::Hexagon1: return PolygonOutline(6);
    case ObjectsType::Hexagon2: return PolygonOutline(6, -0.2f);
    case ObjectsType::Hexagon3: return PolygonOutline(6, 0.12f);
    case ObjectsType::Torus: break;
    }
    // Torus gets here through its break, as would a value without a case.
    return PolygonOutline(0);
}

/// The sprite's children are the stamp and then the five shapes, which makes the torus the one that copies colour.
PaintDecal& BuildSprite(PolygonRotator& rotator) {
    rotator.Sprite = SceneObject::Create("sprite");
    rotator.Sprite->SetLocalPosition({0, 0.05f, 0});
    rotator.Sprite->Add<ShortLivedCopies>(CopySeconds, false);
    auto& decal = rotator.Sprite->AddChild("stamp").Add<PaintDecal>();
    decal.LineWidth = 0.035f;
    rotator.PaintDecals = {decal};
    // The stamp is child 0, so the shape at index 0 becomes child 1 and the last one child
    // TorusChild. The index doubles as the ObjectsType and as the position in Colors.
    for (int index = 0; index < PolygonRotator::TorusChild; ++index) {
        SceneObject& shape = rotator.Sprite->AddChild("shape");
        shape.Add<MeshRenderer>(FrameMesh(OutlineOf(ObjectsType{index}), 0.5f, 0.014f),
                                Material::Lit(rotator.Colors.at(index)));
        rotator.Objects.emplace_back(shape);
    }
    rotator.Objects.back()->Add<TrailRenderer>();
    return decal;
}

} // namespace

void BuildPolygonStampSample() {
    const SampleStage stage("Polygon stamp");
    stage.AddHint("Tap to earn faster");
    PaintCanvas& canvas = stage.AddTable(Vec3(0), Reach, SampleStage::DarkGround);

    auto& rotator = SceneObject::Create("rotator").Add<PolygonRotator>();
    rotator.RotationAmount = 0.125f;
    rotator.ScaleAmount = 0.012f;
    rotator.Interval = 16;
    rotator.ShownType = ObjectsType::Hexagon1;
    rotator.IsPainting = true;
    rotator.Colors = Palette::PenColors();
    rotator.SellArtText = stage.AddReadout("value");
    // Colors must be filled by now, since BuildSprite reads them with at, which throws on a
    // missing entry.
    PaintDecal& decal = BuildSprite(rotator);
    decal.Outline = OutlineOf(rotator.ShownType);
    // This lambda and those below capture references to scene objects, not local values, so they
    // can run after this function has returned. At scale 3 the hue is 3 / 12 = 0.25.
    SampleStage::EveryFrame(
        [&] { decal.Color = Color::FromHsv(rotator.Sprite->LocalScale().x / ScalePerRainbow, 0.7f, 1); });

    const auto nextShape = [&] {
        rotator.ShownType = NextOf(rotator.ShownType, ObjectsType::Torus);
        rotator.SwitchObject();
        decal.Outline = OutlineOf(rotator.ShownType);
        canvas.Clear();
    };
    const auto switchMode = [&] {
        rotator.IsPainting = !rotator.IsPainting;
        canvas.Clear();
    };
    const auto clear = [&] { canvas.Clear(); };
    stage.AddButtons({{"next-shape", "Shape", nextShape}, {"mode", "Mode", switchMode}, {"clear", "Clear", clear}});
}

} // namespace Orvanel
