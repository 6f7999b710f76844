/*
 * Turns data/circles.json into the circle machine, its camera and its menu. BuildCircleMap adds
 * the ground and a rig, for which BuildStep makes the ring, wheel and canvas of each scale step
 * from one gearing. The camera is fitted to the first step's ring, and the menu's icons are
 * computed by TraceCurve from the speeds instead of being painted by the rig. Rig and menu walk
 * the draw types in the same order, so an entry's position in the catalog is its id in the rig.
 */
#include "scenes/maps/CircleMap.h"

#include "core/utilities/Layer.h"
#include "machines/circle/RotationManager.h"
#include "platform/base/DataNode.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/PaintCanvas.h"
#include "platform/graphics/VirtualCamera.h"
#include "platform/scene/SceneObject.h"
#include "scenes/maps/CircleModels.h"
#include "scenes/maps/MapParts.h"
#include "scenes/maps/Palette.h"
#include "scenes/maps/PatternIcon.h"

#include <numeric>

namespace Orvanel {
namespace {

constexpr float GroundSize = 60;
/// The drawing spans about two thirds of the screen.
constexpr int CanvasResolution = 768;
/// Room on a canvas beyond the reach of the pens, for the width of their lines.
constexpr float CanvasMargin = 0.04f;

DataNode LoadTuning() {
    return DataNode::Load("data/circles.json");
}

CircleGearing ReadGearing(const DataNode& step) {
    const CircleGearing gearing{step["radius"].As<float>(), step["wheelRadius"].As<float>(), step["teeth"].As<int>(),
                                step["ringColor"].As<Color>()};
    // The wheel must be strictly smaller than the ring: their difference is the orbit of the
    // wheel's centre, and at 0 the wheel would turn on the spot.
    step.Require(gearing.WheelRadius > 0 && gearing.WheelRadius < gearing.RingRadius, "needs a wheel inside its ring");
    return gearing;
}

CircleStep BuildStep(const DataNode& tuning, SceneObject& parent, SceneObject& center) {
    const CircleGearing gearing = ReadGearing(tuning);
    // The wheel hangs from the center that all steps share, so turning that carries it around,
    // while ring and canvas hang from the parent and stay put.
    SceneObject& wheel = center.AddChild("wheel");
    CircleStep step{.OuterCircle = parent.AddChild("ring"),
                    .ScaleMultiplier = gearing.RingRadius,
                    .Trochel = {wheel, gearing.WheelRadius},
                    .PaintableTexture = parent.AddChild("canvas").Add<PaintCanvas>(),
                    .IncomePoints = tuning["incomeAngles"].AsList<float>(),
                    .PenScale = tuning["penHeight"].As<float>()};

    AddRingModel(*step.OuterCircle, gearing);
    step.OuterCircle->Hide();

    const float orbit = gearing.RingRadius - gearing.WheelRadius;
    AddWheelModel(wheel, gearing);
    wheel.SetLocalPosition({orbit, 0, 0});
    wheel.Hide();

    // The canvas is a square around the farthest point a pen can reach. With a ring of 3 and a
    // wheel of 1 the orbit is 2, so the side is 2 * (2 + PenReach + 0.04).
    step.PaintableTexture->Size = 2 * (orbit + CircleRig::PenReach * gearing.WheelRadius + CanvasMargin);
    step.PaintableTexture->Resolution = CanvasResolution;
    step.PaintableTexture->StrokeWeight = tuning["strokeWeight"].As<float>();
    step.PaintableTexture->Object().SetRenderLayer(IndexOf(Layer::Ground));
    step.PaintableTexture->Object().Hide();
    return step;
}

/// The closed curve that a pen traces, with one point of it straight up.
std::vector<Vec2> TraceCurve(const CircleGearing& gearing, int centerSpeed, int circleSpeed) {
    constexpr int PointsPerTurn = 120;
    // The curve closes once both rotations have made whole turns. Speeds 60 and 150 have the
    // divisor 30, so it takes 2 turns, or 241 points with the first one repeated at the end. A
    // circleSpeed of 0 gives one turn.
    const int turns = centerSpeed / std::gcd(centerSpeed, circleSpeed);
    // The pen rides on a wheel that the center also carries, so the speeds combine. With 60 and
    // 150 it makes -1.5 turns per turn, hence -3 whole turns in the 2 turns above.
    const float penTurnsPerTurn = static_cast<float>(centerSpeed - circleSpeed) / static_cast<float>(centerSpeed);
    std::vector<Vec2> curve;
    for (int i = 0; i <= turns * PointsPerTurn; ++i) {
        const float angle = FullTurn * static_cast<float>(i) / PointsPerTurn;
        const Vec3 point = PointOnCircle(angle, gearing.RingRadius - gearing.WheelRadius) +
                           PointOnCircle(angle * penTurnsPerTurn, CircleRig::PenReach * gearing.WheelRadius);
        // Swapping the axes puts the start, where orbit and pen point the same way, at the top of
        // the icon.
        curve.emplace_back(point.z, point.x);
    }
    return curve;
}

} // namespace

CircleRig BuildCircleRig(SceneObject& parent) {
    const DataNode tuning = LoadTuning();
    CircleRig rig;
    rig.CenterTransform = parent.AddChild("center");
    rig.CenterRotationSpeed = tuning["centerSpeed"].As<float>();
    rig.PencilPrefab = MapParts::Pen(1, tuning["brushRadius"].As<float>());
    rig.IncomeObjectPrefab = MapParts::IncomeMarker();

    // The first step needs at least one income point, and no later step may have fewer than the
    // one before: 2, 2, 4 passes, but 2, 4, 3 fails at the third step.
    std::size_t incomePoints = 1;
    for (const DataNode& step : tuning["steps"].NonEmptyItems()) {
        rig.Steps.push_back(BuildStep(step, parent, *rig.CenterTransform));
        step.Require(rig.Steps.back().IncomePoints.size() >= incomePoints, "has too few income angles");
        incomePoints = rig.Steps.back().IncomePoints.size();
        rig.PenCountPerScale.push_back(step["pens"].As<int>());
        step.Require(rig.PenCountPerScale.back() >= 1, "must allow a pen");
    }
    for (const DataNode& drawType : tuning["drawTypes"].NonEmptyItems()) {
        // The id is the count before the push, so ids run 0, 1, 2 in the order of the data.
        rig.DrawTypes.push_back({Count(rig.DrawTypes), drawType["speed"].As<int>()});
    }
    return rig;
}

MaterialPtr AddCircleGround(SceneObject& parent) {
    return MapParts::AddGround(parent, GroundSize, Palette::BackgroundColors(Maps::Trochel).front());
}

RotationManager& BuildCircleMap(SceneObject& root) {
    auto& machine = root.Add<RotationManager>();
    machine.GroundMaterial = AddCircleGround(root);
    machine.Rig = BuildCircleRig(root);
    machine.Colors = Palette::PenColors();
    machine.BackGroundColors = BackGroundColor::Numbered(Palette::BackgroundColors(Maps::Trochel));
    // Needs the rig in place. Canvas i belongs to step i.
    for (const CircleStep& step : machine.Rig.Steps) {
        machine.PaintableTextures.push_back(step.PaintableTexture);
    }
    return machine;
}

void AimCircleCamera(VirtualCamera& camera, SceneObject& target) {
    const DataNode tuning = LoadTuning();
    const DataNode view = tuning["camera"];
    const float radius = ReadGearing(tuning["steps"].NonEmptyItems().front()).RingRadius;
    camera.Lens = MapParts::PlayLens(view["fieldOfView"].As<float>());
    camera.Follow = target;
    camera.LookAt = target;

    // At this distance half the field of view covers reach times the radius. With a reach of 1.2,
    // a radius of 3 and a field of 60 degrees, that is 3.6 / 0.577, or about 6.2. The lens must be
    // set first, as its field of view is read here.
    const float distance = view["reach"].As<float>() * radius / std::tan(Radians(camera.Lens.FieldOfView / 2));
    const float elevation = Radians(view["elevation"].As<float>());
    // Sine and cosine keep the offset's length at the distance, whatever the elevation: 30 degrees
    // gives half of it upwards and 0.87 of it backwards.
    camera.FollowOffset = distance * Vec3(0, std::sin(elevation), -std::cos(elevation));
    // The near half of the ring looks larger than the far half; aiming a little short centres the whole.
    camera.TrackedObjectOffset = {0, 0, -0.05f * radius};
}

MenuCatalog CircleMenuCatalog() {
    const DataNode tuning = LoadTuning();
    const CircleGearing gearing = ReadGearing(tuning["steps"].NonEmptyItems().front());
    const int centerSpeed = RoundHalfEven(tuning["centerSpeed"].As<float>());
    // TraceCurve divides by this speed, so the check must precede the loop. It tests the rounded
    // value: 0.4 becomes 0 and is refused.
    tuning["centerSpeed"].Require(centerSpeed > 0, "must be above 0");
    const std::vector<Color> colors = Palette::PenColors();

    MenuCatalog catalog{.BackgroundCosts = Palette::BackgroundCosts(Maps::Trochel)};
    for (const DataNode& drawType : tuning["drawTypes"].NonEmptyItems()) {
        // The catalog's size is the index of the entry being made, since the push comes after.
        // Colours start over when there are more draw types than pen levels.
        const PatternLine curve{TraceCurve(gearing, centerSpeed, drawType["speed"].As<int>()),
                                colors[catalog.DrawTypes.size() % colors.size()]};
        catalog.DrawTypes.push_back({PlotPatternIcon({curve}), drawType["cost"].As<int>()});
    }
    return catalog;
}

} // namespace Orvanel
