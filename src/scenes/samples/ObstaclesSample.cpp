/*
 * Sets up a lane with three moving obstacles and a dock with tiles that open one after another.
 * The obstacle builders are handed over as prefabs and instantiated along the z axis, while floor
 * and ground belong to a separate scenery object. Taking a tile sets its IsPurchased flag, and a
 * per-frame update reads the flag to activate the next tile, so the tiles need no link to each
 * other.
 */
#include "machines/prototypes/templates/Obstacles.h"
#include "machines/prototypes/templates/PlantTypeUI.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "scenes/kit/Kit.h"
#include "scenes/maps/MapParts.h"
#include "scenes/samples/SampleStage.h"
#include "scenes/samples/Samples.h"

namespace Orvanel {
namespace {

constexpr Color Steel = Color::Hex(0xdfe4ff);
constexpr float ObstacleSpacing = 5;
constexpr float GateHeight = 4.4f;
constexpr float LaneHalfWidth = 2.8f;
constexpr int TileCount = 3;

SceneObject& AddPart(SceneObject& parent, Vec3 position, const MeshBuilder& model) {
    SceneObject& part = parent.AddChild("part");
    part.SetLocalPosition(position);
    part.Add<MeshRenderer>(model.Build(), Material::Lit());
    return part;
}

void BuildAxe(SceneObject& object) {
    const Color frame = Theme::ColorOf(Tone::Purple);
    // The posts stand at 3.4 to each side, 0.6 outside the lane, which makes the beam 2 * 3.4 +
    // 0.6 = 7.4 long.
    const float post = LaneHalfWidth + 0.6f;
    AddPart(object, Vec3(0),
            MeshBuilder()
                .Cylinder(0.2f, GateHeight, 0.05f, frame, {{-post, GateHeight / 2, 0}})
                .Cylinder(0.2f, GateHeight, 0.05f, frame, {{post, GateHeight / 2, 0}})
                .RoundedBox({2 * post + 0.6f, 0.45f, 0.5f}, 0.15f, frame, {{0, GateHeight, 0}}));
    const std::vector<Vec2> blade{{0, 0.2f},  {0.9f, 0.6f},   {1.15f, 0},  {0.9f, -0.6f},
                                  {0, -0.2f}, {-0.9f, -0.6f}, {-1.15f, 0}, {-0.9f, 0.6f}};
    // The part's origin lies at the beam, 4.4 up, so the axe swings about that point; the blade
    // hangs 3.2 below it, 1.2 above the ground.
    AddPart(object, {0, GateHeight, 0},
            MeshBuilder()
                .Cylinder(0.11f, 3.4f, 0.04f, Theme::ColorOf(Tone::Orange), {{0, -1.7f, 0}})
                .Extrude(blade, 0.25f, 0.06f, Theme::ColorOf(Tone::Red), {{0, -3.2f, 0}, {-90, 0, 0}}))
        .Add<AxeObstacle>()
        .MaxAngle = 35;
}

void BuildRam(SceneObject& object) {
    auto& mover = AddPart(object, {0, 0.7f, 0}, MeshBuilder().RoundedBox(Vec3(1.4f), 0.25f, Theme::ColorOf(Tone::Teal)))
                      .Add<ObstacleMover>();
    // At 2.8 - 0.9 = 1.9 the box, which reaches 0.7 to each side, ends at 2.6 and so stays within
    // the lane.
    mover.MaxX = LaneHalfWidth - 0.9f;
    mover.MinX = -mover.MaxX;
}

void BuildSaw(SceneObject& object) {
    const GearShape teeth{.Teeth = 12, .RootRadius = 1.05f, .TipRadius = 1.4f, .Height = 0.3f, .Bevel = 0.05f};
    const Placement upright{.Rotation = {90, 0, 0}};
    // The centre is 0.7 up and the teeth reach 1.4, so the lower part turns below the floor.
    AddPart(object, {0, 0.7f, 0},
            MeshBuilder().Gear(teeth, Theme::ColorOf(Tone::Gold), upright).Cylinder(0.35f, 0.6f, 0.1f, Steel, upright))
        .Add<ObstacleRotator>()
        .RotationAmount = 160;
}

void BuildCourse() {
    SceneObject& scenery = SceneObject::Create("scenery");
    scenery.Add<MeshCombiner>();
    MapParts::AddGround(scenery, 200, SampleStage::LightGround);
    // The floor is 13.5 long and reaches 1.75 past the outer obstacles at -5 and 5.
    AddPart(scenery, Vec3(0),
            MeshBuilder().RoundedBox({2 * LaneHalfWidth, 0.1f, 2.7f * ObstacleSpacing}, 0.05f, Steel));

    const ObstacleSettings settings{{{{"saw", BuildSaw}}, {{"ram", BuildRam}}, {{"axe", BuildAxe}}}};
    SceneObject& course = SceneObject::Create("obstacles");
    course.Add<ObstacleManager>();
    Vec3 place{0, 0, -ObstacleSpacing};
    for (const ObstacleSettings::Obstacle& obstacle : settings.Obstacles) {
        obstacle.ObstaclePrefab.Instantiate(place, NoRotation, &course);
        place.z += ObstacleSpacing;
    }
}

/// A tap takes the tile, which shows its bonus from then on.
PlantTypeUI& BuildTile(SceneObject& dock, int index) {
    const std::string name = "tile-" + std::to_string(index);
    const Kit::ButtonParts parts = Kit::ChunkyButton(dock, name, Place::Column(index, TileCount, 3 * Theme::Gap), {});
    Kit::Icon(parts.Face, Place::Top({0, -100}, Vec2(150)), Icons::StarOn());
    auto& tile = parts.Object.Add<PlantTypeUI>();
    const RectTransform caption = Place::BottomBand(24, 80, Theme::Gap);
    const TextStyle style = Theme::Outlined.Sized(Theme::LargeFont);
    // Both captions take the same place, so one would cover the other if both panels were shown.
    tile.CostText = Kit::Label(parts.Face, name + "-cost", caption, "Free", style);
    tile.BonusTexts = {Kit::Label(parts.Face, name + "-bonus", caption, "Yours", style)};
    tile.CostPanel = tile.CostText->Object();
    tile.BonusPanel = tile.BonusTexts.front()->Object();
    // The flag is set before Click and Select, so both calls find the tile already taken.
    parts.Button.Clicked.Subscribe([&tile] {
        tile.IsPurchased = true;
        tile.Click();
        tile.Select();
    });
    return tile;
}

} // namespace

void BuildObstaclesSample() {
    const SampleStage stage("Obstacles and tiles");
    stage.Aim({0, 1, 0}, {9, 15, -22}, 6.6f);
    BuildCourse();

    // Each tile wakes when the one before it has been taken.
    std::vector<PlantTypeUI*> tiles;
    tiles.reserve(TileCount);
    for (int index = 0; index < TileCount; ++index) {
        tiles.push_back(&BuildTile(stage.Dock(), index));
    }
    // The list is captured by value, as the local one ends with this function. The loop starts at
    // 1 because the first tile has none before it to wait for.
    SampleStage::EveryFrame([tiles] {
        for (int index = 1; index < TileCount; ++index) {
            tiles[index]->SetIsActive(tiles[index - 1]->IsPurchased);
            tiles[index]->Refresh();
        }
    });
}

} // namespace Orvanel
