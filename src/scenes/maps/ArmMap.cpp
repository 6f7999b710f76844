/*
 * Turns data/arms.json into the arm machine: its chain, canvases, income points, camera and menu
 * entries. BuildArmChain does the work that the playable map and the leaderboard's replicas share;
 * BuildArmMap adds the ground and the rules of play. Arms, canvases and income points are made for
 * the longest chain at once and start hidden, and two closures kept in the chain fit the models
 * and pens to an arm count. Entry n - 1 of the "arms" array serves two purposes: it tunes the nth
 * arm, and it holds the look, stroke weight and income points of a chain of n arms.
 */
#include "scenes/maps/ArmMap.h"

#include "core/utilities/Layer.h"
#include "machines/IncomePoint.h"
#include "machines/arms/KinematicsManager.h"
#include "platform/base/DataNode.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/PaintCanvas.h"
#include "platform/graphics/VirtualCamera.h"
#include "scenes/maps/ArmDial.h"
#include "scenes/maps/ArmModel.h"
#include "scenes/maps/MapParts.h"
#include "scenes/maps/Palette.h"
#include "scenes/maps/PatternIcon.h"

#include <algorithm>

namespace Orvanel {
namespace {

constexpr float GroundSize = 1600;
constexpr float NearPlane = 10;
constexpr float FarPlane = 2000;
/// The income points grow with the chain, so they keep their size on the screen.
constexpr float IncomeScalePerArm = 2.3f;
/// The scale at which a pen's model touches its neighbours.
constexpr float WidestPen = 5;

/// Just beyond the chain's reach.
float DialRadius(int armCount) {
    // Three arms give 3.21 arm lengths plus 0.45, so the room beyond the tip grows with the chain.
    // The dial and the income points share this radius, which keeps the points on the rim.
    return 1.07f * ArmLength * static_cast<float>(armCount) + 0.45f;
}

DataNode LoadTuning() {
    return DataNode::Load("data/arms.json");
}

ArmSetup ReadSwing(const DataNode& tuning) {
    ArmSetup arm;
    arm.AngleInRadMultiplier = tuning["frequency"].As<float>();
    // TraceSecondArm divides by the frequency, so 0 must not get through.
    tuning.Require(arm.AngleInRadMultiplier > 0, "needs a frequency above 0");
    arm.RadianOffset = Radians(tuning["phaseDegrees"].As<float>());
    arm.AngleMultiplier = Radians(tuning["amplitudeDegrees"].As<float>());
    return arm;
}

RotateMode ReadMode(const DataNode& drawType) {
    const std::string mode = drawType["mode"].As<std::string>();
    drawType["mode"].Require(mode == "Rotate360" || mode == "Kinematics", "must be Rotate360 or Kinematics");
    return mode == "Rotate360" ? RotateMode::Rotate360 : RotateMode::Kinematics;
}

/// A longer chain is seen from farther away; its arms and pens grow stouter so that they still read well.
struct ChainLook {
    float Girth = 1;
    float PenHeight = 1;
    Color DialColor;
};

/// By arm count.
std::vector<ChainLook> ReadLooks(const std::vector<DataNode>& arms) {
    std::vector<ChainLook> looks;
    looks.reserve(arms.size());
    for (const DataNode& arm : arms) {
        looks.push_back({arm["girth"].As<float>(), arm["penHeight"].As<float>(), arm["color"].As<Color>()});
    }
    return looks;
}

// Hangs each arm on the joint at the tip of the one before, so that turning an arm carries all the
// later ones along. It also fills the chain's closures, which take over the models and the dial.
void BuildArms(ArmChain& chain, const std::vector<DataNode>& arms, SceneObject& parent) {
    // At this height the pens' tips are on the ground.
    const float pivotHeight = -ArmSetup::SlotPosition(0).y;
    SceneObject* joint = &parent.AddChild("chain");
    joint->SetLocalPosition({0, pivotHeight, 0});
    // The swing is symmetric about the chain's +x, which this turn points up the screen.
    joint->SetLocalRotation(AngleAxis(-90, Axis::Up));

    std::vector<ArmModel> models;
    for (const DataNode& tuning : arms) {
        ArmSetup arm = ReadSwing(tuning);
        arm.Arm = joint->AddChild("arm");
        // The count is taken before the new model goes in, so the first arm has index 0.
        models.emplace_back(*arm.Arm, pivotHeight, Count(models), tuning["color"].As<Color>());
        arm.Cube = models.back().Bar();
        // The arm's Parent is the joint at its own tip, not the one it hangs from. The same
        // assignment moves `joint` on, so the next arm is added there.
        arm.Parent = joint = &arm.Arm->AddChild("joint");
        joint->SetLocalPosition({ArmLength, 0, 0});
        arm.Arm->Hide();
        chain.Arms.push_back(std::move(arm));
        chain.KinematicCamOffset.push_back(tuning["swingCameraOffset"].As<Vec3>());
    }

    const std::vector<ChainLook> looks = ReadLooks(arms);
    // Everything is captured by value because the chain outlives these locals; the copied models
    // and dial still lead to the same scene objects. The arm count starts at 1, and at() throws
    // for 0 or for more arms than the data has. Every model gets the girth, hidden ones too, so an
    // arm shown later already fits.
    chain.FitModels = [models, looks, dial = ArmDial(parent)](int armCount) {
        const ChainLook& look = looks.at(armCount - 1);
        dial.Fit(DialRadius(armCount), look.DialColor);
        for (const ArmModel& model : models) {
            model.SetGirth(look.Girth);
        }
    };
    chain.FitPen = [looks](SceneObject& pen, int armCount) {
        const float height = looks.at(armCount - 1).PenHeight;
        // Height may go on growing while width stops at 5: a pen height of 3 scales by 3 all
        // round, one of 8 gives 5 wide and 8 high.
        const float width = std::min(height, WidestPen);
        pen.SetLocalScale({width, height, width});
    };
}

// Adds one hidden canvas for each arm count, as wide as the chain reaches to both sides: three
// arms need six arm lengths. The stroke weight comes from the entry of that arm count.
SceneObject& AddCanvasSet(ArmChain& chain, const std::vector<DataNode>& arms, SceneObject& parent, std::string name) {
    SceneObject& set = parent.AddChild(std::move(name));
    set.SetRenderLayer(IndexOf(Layer::Ground));
    for (int armCount = 1; armCount <= Count(chain.Arms); ++armCount) {
        auto& canvas = set.AddChild("canvas").Add<PaintCanvas>();
        canvas.Size = 2 * ArmLength * static_cast<float>(armCount);
        canvas.StrokeWeight = arms[armCount - 1]["strokeWeight"].As<float>();
        canvas.Object().Hide();
        chain.GroundPaintableTextures.emplace_back(canvas);
    }
    return set;
}

// Adds the hidden ring of income points for one arm count. Four points, for example, stand at 90,
// 0, -90 and -180 degrees.
void AddIncomeHolder(SceneObject& parent, const Template& marker, int armCount, int pointCount) {
    SceneObject& holder = parent.AddChild("holder");
    holder.Hide();
    for (int index = 0; index < pointCount; ++index) {
        // Clockwise from the top, like the hours of a clock.
        const float angle = 90 - FullTurn * static_cast<float>(index) / static_cast<float>(pointCount);
        SceneObject& point = holder.AddChild(marker.Name);
        marker.Build(point);
        // The template has to be built first, as it is what puts the IncomePoint on the object.
        point.Get<IncomePoint>()->Index = index;
        point.SetLocalPosition(PointOnCircle(angle, DialRadius(armCount)));
        // Three arms give a scale of 6.9.
        point.SetLocalScale(IncomeScalePerArm * static_cast<float>(armCount));
        point.Hide();
    }
}

std::vector<int> ReadIncomeLimits(const DataNode& tuning) {
    std::vector<int> limits;
    for (const DataNode& arm : tuning["arms"].NonEmptyItems()) {
        const int limit = arm["incomePoints"].As<int>();
        // The first limit must be at least 1 and later ones may not fall, so a longer chain has no
        // fewer points than a shorter one: 4, 4, 6 passes, 4, 3 does not.
        arm.Require(limit >= (limits.empty() ? 1 : limits.back()), "has too few income points");
        limits.push_back(limit);
    }
    return limits;
}

/// What a pen in a slot of the second arm draws during one swing of the first, or during one turn.
std::vector<Vec2> TraceSecondArm(const std::vector<DataNode>& arms, RotateMode mode, int slot) {
    constexpr int Points = 360;
    const ArmSetup first = ReadSwing(arms.front());
    // With a single arm in the data, that arm stands in for the second as well, instead of an
    // index past the end.
    const ArmSetup second = ReadSwing(arms[std::min<std::size_t>(1, arms.size() - 1)]);
    std::vector<Vec2> curve;
    // Both ends are included, 361 points in all, so a full turn closes its circle.
    for (int i = 0; i <= Points; ++i) {
        const float share = static_cast<float>(i) / Points;
        // Solves frequency * phase + offset for a value that runs from -Pi/2 to Pi/2, the stretch
        // in which a sine goes from one extreme to the other. With a frequency of 2 and no offset,
        // the phase runs from -Pi/4 to Pi/4.
        const float phase = ((share - 0.5f) * Pi - first.RadianOffset) / first.AngleInRadMultiplier;
        const bool swings = mode == RotateMode::Kinematics;
        const float angle = swings ? Degrees(ArmChain::SwingAngle(first, 0, phase)) : FullTurn * share;
        // While turning, the second arm stays in line with the first, so the curve is a circle
        // with a radius of ArmLength plus the slot.
        const float bend = swings ? Degrees(ArmChain::SwingAngle(second, 1, phase)) : 0;
        // The bend is added to the first arm's angle because the second arm hangs on the first and
        // turns with it.
        const Vec3 point = PointOnCircle(angle, ArmLength) + PointOnCircle(angle + bend, static_cast<float>(slot));
        // The axes are swapped so that the chain's +x points up in the icon, as BuildArms makes it
        // do on the screen.
        curve.emplace_back(point.z, point.x);
    }
    return curve;
}

Sprite DrawTypeIcon(const std::vector<DataNode>& arms, RotateMode mode) {
    const std::vector<Color> colors = Palette::PenColors();
    std::vector<PatternLine> lines;
    for (const int slot : {1, 5, 9}) {
        // The number of lines so far picks the colour, and the remainder wraps it round if the
        // palette has fewer than three.
        lines.push_back({TraceSecondArm(arms, mode, slot), colors[lines.size() % colors.size()]});
    }
    return PlotPatternIcon(lines);
}

} // namespace

ArmChain BuildArmChain(SceneObject& parent) {
    const DataNode tuning = LoadTuning();
    ArmChain chain;
    chain.PenObject = MapParts::Pen(1, tuning["brushRadius"].As<float>());
    chain.Rotate360CameraOffset = tuning["camera"]["turnOffsetPerArm"].As<Vec3>();
    const std::vector<DataNode> arms = tuning["arms"].NonEmptyItems();
    BuildArms(chain, arms, parent);

    // Has to follow BuildArms, because AddCanvasSet counts the arms in the chain. Both calls
    // append to the same list: with four arms the turning canvases become entries 0 to 3 and the
    // swinging ones 4 to 7. The set is chosen only after both exist.
    chain.Rotate360Set = AddCanvasSet(chain, arms, parent, "turning-canvases");
    chain.KinematicSet = AddCanvasSet(chain, arms, parent, "swinging-canvases");
    chain.ChangeGroundPaintableSet();

    chain.IncomeParent = parent.AddChild("income-points");
    const Template marker = MapParts::IncomeMarker();
    // The first limit belongs to one arm, so the count starts at 1 and goes up after each holder:
    // limits 4 and 6 give one arm 4 points and two arms 6.
    for (int armCount = 1; const int limit : ReadIncomeLimits(tuning)) {
        AddIncomeHolder(*chain.IncomeParent, marker, armCount++, limit);
    }
    return chain;
}

MaterialPtr AddArmGround(SceneObject& parent) {
    return MapParts::AddGround(parent, GroundSize, Palette::BackgroundColors(Maps::Kinematics).front());
}

KinematicsManager& BuildArmMap(SceneObject& root) {
    const DataNode tuning = LoadTuning();
    auto& machine = root.Add<KinematicsManager>();
    machine.GroundMaterial = AddArmGround(root);
    machine.Chain = BuildArmChain(root);
    // Taken from the finished chain, so this has to come after BuildArmChain.
    machine.PaintableTextures = machine.Chain.GroundPaintableTextures;
    machine.Colors = Palette::PenColors();
    machine.BackGroundColors = BackGroundColor::Numbered(Palette::BackgroundColors(Maps::Kinematics));
    machine.ArmIncomeLimit = ReadIncomeLimits(tuning);
    machine.Rotate360SpeedMultiplier = tuning["turnSpeed"].As<float>();
    machine.IncomeInterval = tuning["incomeInterval"].As<float>();
    for (const DataNode& drawType : tuning["drawTypes"].NonEmptyItems()) {
        // The count before the entry goes in serves as its number, so draw types are numbered from
        // 0 in the order of the data.
        machine.DrawTypes.push_back({Count(machine.DrawTypes), ReadMode(drawType)});
    }
    return machine;
}

void AimArmCamera(VirtualCamera& camera, SceneObject& target) {
    const DataNode view = LoadTuning()["camera"];
    // Replaces the whole lens, so a caller that wants insets has to set them afterwards.
    camera.Lens = MapParts::PlayLens(view["fieldOfView"].As<float>());
    camera.Lens.Near = NearPlane;
    camera.Lens.Far = FarPlane;
    camera.Follow = target;
    camera.LookAt = target;
    camera.FollowOffset = view["turnOffsetPerArm"].As<Vec3>();
}

MenuCatalog ArmMenuCatalog() {
    const DataNode tuning = LoadTuning();
    MenuCatalog catalog{.BackgroundCosts = Palette::BackgroundCosts(Maps::Kinematics)};
    // Runs through the same array in the same order as BuildArmMap, so a menu entry's position
    // matches the number of its draw type.
    for (const DataNode& drawType : tuning["drawTypes"].Items()) {
        catalog.DrawTypes.push_back(
            {DrawTypeIcon(tuning["arms"].NonEmptyItems(), ReadMode(drawType)), drawType["cost"].As<int>()});
    }
    return catalog;
}

} // namespace Orvanel
