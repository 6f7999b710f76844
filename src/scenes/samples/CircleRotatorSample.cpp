/*
 * Shows shapes that run along a choice of curves and leave copies behind, with buttons for the
 * curve, the size and clearing. A rotator is built for each entry in ShapeCorners, and all of them
 * put their copies under one shared parent. The controller decides which rotator is open, so the
 * buttons and the per-frame update ask it for OpenRotator each time instead of keeping a reference
 * of their own.
 */
#include "machines/prototypes/CircleRotaterBehaviour.h"
#include "machines/prototypes/CircleUIController.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/TrailRenderer.h"
#include "scenes/maps/Palette.h"
#include "scenes/samples/SampleShapes.h"
#include "scenes/samples/SampleStage.h"
#include "scenes/samples/Samples.h"

#include <array>

namespace Orvanel {
namespace {

// Indexed by the value of RotationType, so the order has to follow that enum.
constexpr std::array CurveNames{"Circle", "Infinity", "Diamond", "Arrow", "DNA", "Butterfly", "Eight"};
/// By RotatorType.
constexpr std::array ShapeCorners{16, 3, 6};
constexpr float LargeRadius = 4;
constexpr float SmallRadius = 2.4f;
// The full angle in radians also serves as the seconds of a lap, which is why the rotator's angle
// can be divided by it below.
constexpr float LapSeconds = 2 * Pi;
constexpr float CopiesPerLap = 75;

CircleRotaterBehaviour& BuildRotator(int corners, SceneObject& copies) {
    const MeshPtr frame = FrameMesh(PolygonOutline(corners), 1.1f, 0.13f, {90, 0, 0});
    SceneObject& object = SceneObject::Create("rotator");
    // Starts hidden; nothing here shows it, that is left to the controller.
    object.Hide();
    auto& rotator = object.Add<CircleRotaterBehaviour>();
    rotator.TrailObjectsParent = copies;
    rotator.CircleRotPlain = RotaionPlain::XY;
    rotator.Radius = LargeRadius;
    rotator.InitialTorus = object.AddChild("shape");
    rotator.InitialTorus->Add<MeshRenderer>(frame, Material::Lit());
    rotator.InitialTorus->Add<TrailRenderer>().Width = 0.4f;
    rotator.TorusPrefab = {"copy", [frame](SceneObject& copy) {
                               copy.Add<MeshRenderer>(frame, Material::Lit());
                               copy.Add<ShortLivedCopies>(LapSeconds, true);
                           }};
    return rotator;
}

} // namespace

void BuildCircleRotatorSample() {
    const SampleStage stage("Circle rotator");
    stage.AddHint("The arrow keys turn the view");
    stage.Aim(Vec3(0), {-7, 8, -20}, 5.8f);

    auto& controller = SceneObject::Create("controller").Add<CircleUIController>();
    controller.CanChangeColor = true;
    controller.Shape = RotatorType::Hexagon;
    controller.RotationType = RotationType::DeformedInfinity;
    controller.Colors = Palette::PenColors();
    // 2 pi / 75 comes to about 0.084 seconds between copies.
    controller.SpawnInterval = LapSeconds / CopiesPerLap;
    controller.CamRotateSpeed = 180;
    SceneObject& copies = SceneObject::Create("copies");
    for (const int corners : ShapeCorners) {
        controller.Rotators.emplace_back(BuildRotator(corners, copies));
    }

    // The palette goes round once a lap.
    Text& curve = stage.AddReadout("curve");
    SampleStage::EveryFrame([&controller, &curve] {
        CircleRotaterBehaviour& rotator = *controller.OpenRotator();
        const int colors = Count(rotator.Colors);
        // With 8 colours, half a lap gives 0.5 * 8 = 4; a full lap gives 8, which the remainder
        // brings back to 0.
        rotator.ChangeColor(Truncate(rotator.Angle / LapSeconds * static_cast<float>(colors)) % colors, true);
        curve.SetText(CurveNames.at(static_cast<std::size_t>(rotator.RotationType)));
    });

    const auto nextCurve = [&controller] {
        CircleRotaterBehaviour& rotator = *controller.OpenRotator();
        rotator.RotationType = NextOf(rotator.RotationType, RotationType::EightShape);
        // This curve is twice as tall as the others.
        rotator.ChanegRadius(rotator.RotationType == RotationType::DNA ? SmallRadius : LargeRadius);
        rotator.SellObject();
    };
    const auto resize = [&controller] {
        CircleRotaterBehaviour& rotator = *controller.OpenRotator();
        // The exact comparison works because both radii come from these constants; after DNA has
        // set 2.4, a press goes back to 4.
        rotator.ChanegRadius(rotator.Radius == LargeRadius ? SmallRadius : LargeRadius);
    };
    stage.AddButtons({{"next-curve", "Curve", nextCurve},
                      {"resize", "Size", resize},
                      {"clear", "Clear", [&controller] { controller.OpenRotator()->SellObject(); }}});
}

} // namespace Orvanel
