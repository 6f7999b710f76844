/*
 * Models the toothed ring and the wheel that rolls inside it, as meshes measured in shares of the
 * ring's radius. AddModel makes a child scaled by that radius, and AddPart hangs each mesh below
 * it with its own material. The wheel's measures are derived from the ring's, so that the teeth of
 * both fit at the point where they meet; a change to the ring's constants moves the wheel's too.
 */
#include "scenes/maps/CircleModels.h"

#include "machines/circle/CircleRig.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Orvanel {
namespace {

// Lengths are shares of the ring's radius, so every step looks alike from its own camera.
constexpr float RingOutside = 1.085f;
constexpr float RingRoot = 0.965f;
constexpr float RingTip = 0.925f;
constexpr float RingHeight = 0.04f;
constexpr float ToothDepth = RingRoot - RingTip;
constexpr float WheelRim = 0.03f;
constexpr float WheelHeight = 0.028f;
constexpr float Wire = 0.007f;
constexpr int Spokes = 3;
constexpr int RoundSides = 48;
constexpr int RingSides = 96;

constexpr Color WheelColor = Colors::White;
constexpr float PaneOpacity = 0.12f;

SceneObject& AddModel(SceneObject& parent, const CircleGearing& gearing) {
    SceneObject& model = parent.AddChild("model");
    model.SetLocalScale(gearing.RingRadius);
    return model;
}

void AddPart(SceneObject& model, const char* name, const MeshBuilder& shapes, MaterialPtr material) {
    model.AddChild(name).Add<MeshRenderer>(shapes.Build(), std::move(material));
}

/// The ring's plump rim, from its outer foot over the top to the teeth.
std::vector<Vec2> RimProfile() {
    constexpr int Segments = 6;
    constexpr float Inside = RingRoot + 0.012f;
    constexpr float Bulge = 0.04f;
    std::vector<Vec2> profile{{RingOutside, 0}};
    for (int i = 0; i <= Segments; ++i) {
        const float angle = Pi * static_cast<float>(i) / Segments;
        // Half a circle, squeezed to the rim's width. Step 0 is the outer edge at height 0.04,
        // step 3 the crest at radius 1.031 and height 0.08, and step 6 the inner edge at 0.977,
        // again at 0.04.
        profile.emplace_back(Lerp(Inside, RingOutside, (1 + std::cos(angle)) / 2),
                             RingHeight + Bulge * std::sin(angle));
    }
    return profile;
}

} // namespace

void AddRingModel(SceneObject& ring, const CircleGearing& gearing) {
    SceneObject& model = AddModel(ring, gearing);
    // The root lies farther out than the tip, which makes the teeth point inwards. The wheel has
    // it the other way round.
    const GearShape gear{gearing.RingTeeth, RingRoot, RingTip, 1, RingHeight, 0.008f};
    MeshBuilder shapes;
    shapes.Gear(gear, Lerp(gearing.RingColor, Colors::White, 0.3f), {{0, RingHeight / 2, 0}});
    shapes.Sides(RingSides).Lathe(RimProfile(), gearing.RingColor);
    AddPart(model, "gear", shapes, Material::Lit(Colors::White, 0.7f));
    AddPart(model, "shadow",
            MeshBuilder().Sides(RoundSides).SoftRing(RingTip, RingOutside + 0.015f, 0.07f, {{0.008f, 0, -0.02f}}),
            Material::Shadow());
}

void AddWheelModel(SceneObject& wheel, const CircleGearing& gearing) {
    SceneObject& model = AddModel(wheel, gearing);
    const float radius = gearing.WheelRadius / gearing.RingRadius;
    // The wheel's centre stands at 1 - radius, so its tips reach 1 - 0.035 - 0.007 = 0.958, one
    // Wire short of the ring's root at 0.965. Its root reaches 0.918, just as far short of the
    // ring's tips at 0.925.
    const float tip = radius - (1 - RingRoot) - Wire;
    const float root = tip - ToothDepth;
    const float pane = root - WheelRim;
    // Gives the wheel about the same tooth spacing as the ring. With 96 ring teeth and a tip of
    // 0.458 the result is 45.6, which becomes 46, since a gear needs a whole number.
    const int teeth = RoundHalfEven(static_cast<float>(gearing.RingTeeth) * tip / RingRoot);
    const Placement raised{{0, WheelHeight / 2, 0}};

    MeshBuilder frame;
    frame.Gear({teeth, root, tip, pane, WheelHeight, 0.007f}, WheelColor, raised);
    frame.Sides(12).Cylinder(0.03f, 1.5f * WheelHeight, 0.01f, gearing.RingColor, {{0, WheelHeight, 0}});
    for (int spoke = 0; spoke < Spokes; ++spoke) {
        const float angle = FullTurn * static_cast<float>(spoke) / Spokes;
        // Each spoke is as long as the pane's radius and centred halfway out, so it runs from the
        // hub to the rim. The turn by -angle lays it along that direction.
        frame.Box({pane, Wire, 2 * Wire}, WheelColor,
                  {raised.Position + PointOnCircle(angle, pane / 2), {0, -angle, 0}});
    }
    // The same reach sizes the canvas in BuildStep, so track and drawing stay in step when
    // PenReach changes.
    const float track = CircleRig::PenReach * radius;
    frame.Sides(RoundSides).Lathe({{track + Wire, 0}, {track, Wire}, {track - Wire, 0}}, WheelColor, raised);
    AddPart(model, "frame", frame, Material::Lit());
    AddPart(model, "shadow", MeshBuilder().Sides(RoundSides).SoftRing(pane - Wire, tip, 0.04f), Material::Shadow());

    const MaterialPtr tint = Material::Shadow();
    tint->Color = gearing.RingColor.WithAlpha(PaneOpacity);
    AddPart(model, "pane", MeshBuilder().Sides(RoundSides).Disc(root, Colors::White), tint);
}

} // namespace Orvanel
