/*
 * Assembles the shop's stand far from the maps and reads the catalogue into a ShopManager.
 * BuildShopStand creates the turntable first, because the style holders and the plate with its
 * bulbs become its children, while the drum, shadows and backdrop hang on the shop object and do
 * not turn with it. The positions of parts are relative to that object, with the plate's top at
 * height 0. Item models are shared with the closures that draw an icon or furnish a preview, so
 * that work waits until one is called.
 */
#include "scenes/collections/ShopStand.h"

#include "collections/shop/ShopManager.h"
#include "core/utilities/Layer.h"
#include "platform/base/DataNode.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/VirtualCamera.h"
#include "scenes/collections/AccessoryModel.h"
#include "scenes/collections/PageSheet.h"

namespace Orvanel {
namespace {

/// Beyond the reach of the maps' cameras.
const Vec3 Site{0, -5000, 0};
constexpr float StandRadius = 0.8f;
constexpr float StandHeight = 0.24f;
constexpr int RoundSides = 48;
constexpr int BulbCount = 18;
constexpr int RayCount = 12;
/// Stands flat shapes up, facing the camera.
const Vec3 Upright{-90, 0, 0};

ShopItemCategory ReadCategory(const DataNode& node) {
    using enum ShopItemCategory;
    // Compares the text with the names ToString gives, so the data must spell a category exactly
    // as that function does.
    for (const ShopItemCategory category : {Category1, Category2, Category3, CategoryCombine}) {
        if (ToString(category) == node.As<std::string>()) {
            return category;
        }
    }
    node.Require(false, "is not a category");
    return Category1;
}

ShopInventory ReadInventory(const DataNode& items) {
    ShopInventory inventory;
    std::map<std::string, DataNode> modelFiles;
    for (const DataNode& item : items.Items()) {
        const auto name = item["name"].As<std::string>();
        // Names must differ within the catalogue; a name is also the key of the item's model in
        // its file.
        item.Require(std::ranges::count(inventory.Items, name, &ShopItem::UniqueName) == 0, "repeats a name");
        const auto file = item["models"].As<std::string>();
        // Several items may name one file. Asking first matters, because the argument of emplace
        // is worked out before the call and would load the file again for a name already there.
        if (!modelFiles.contains(file)) {
            modelFiles.emplace(file, DataNode::Load("data/shop/" + file + ".json"));
        }
        const auto model = std::make_shared<AccessoryModel>(modelFiles.at(file)[name]);
        inventory.Items.push_back({.UniqueName = name,
                                   .Title = item["title"].As<std::string>(),
                                   .BonusPercentage = item.Get("bonus", 0),
                                   .Icon = [model] { return model->Icon(); },
                                   .ItemCategory = ReadCategory(item["category"]),
                                   .InitiallyOwned = item.Get("owned", false),
                                   .IsVisible = !item.Get("secret", false),
                                   .PreviewPrefab = {name, [model](SceneObject& object) { model->Furnish(object); }}});
    }
    return inventory;
}

PlatformCategoryStyle ReadStyle(const DataNode& style, SceneObject& turntable) {
    const ShopItemCategory category = ReadCategory(style["category"]);
    return {category, turntable.AddChild(std::string(ToString(category))), Material::Lit(style["stand"].As<Color>()),
            Material::Backdrop(style["sky"].As<Color>(), style["floor"].As<Color>())};
}

MeshRenderer& AddPart(SceneObject& parent, std::string name, const MeshBuilder& mesh, MaterialPtr material) {
    return parent.AddChild(std::move(name)).Add<MeshRenderer>(mesh.Build(), std::move(material));
}

/// The drum takes the category's colour; the plate on it and the bulbs around it turn with the model.
MeshRenderer& BuildStand(SceneObject& shop, SceneObject& turntable) {
    MeshBuilder top;
    // Centred at -0.03 with a height of 0.06, the plate ends at height 0, the level of the model's
    // shadow. Sides holds for the shapes that follow: 48 for the plate, 8 for the bulbs.
    top.Sides(RoundSides).Cylinder(StandRadius - 0.07f, 0.06f, 0.02f, Color::Hex(0xfffaf2), {{0, -0.03f, 0}}).Sides(8);
    for (int bulb = 0; bulb < BulbCount; ++bulb) {
        const Vec3 place = PointOnCircle(FullTurn * static_cast<float>(bulb) / BulbCount, StandRadius);
        // Level with the drum's middle, at -0.04 - 0.12 = -0.16, and on the drum's own radius, so
        // that the bulbs stick halfway out of its side.
        top.Sphere(0.036f, Color::Hex(0xfff3a8), {place - Vec3(0, 0.04f + StandHeight / 2, 0)});
    }
    AddPart(turntable, "plate", top, Material::Lit());
    AddPart(shop, "model-shadow", MeshBuilder().Sides(24).SoftDisc(0.4f, 0.45f), Material::Shadow());
    AddPart(shop, "stand-shadow",
            MeshBuilder().Sides(24).SoftDisc(StandRadius + 0.14f, 0.4f, {{0, -StandHeight - 0.05f, 0}}),
            Material::Shadow());

    const Placement drum{{0, -0.04f - StandHeight / 2, 0}};
    return AddPart(shop, "stand",
                   MeshBuilder().Sides(RoundSides).Cylinder(StandRadius, StandHeight, 0.05f, Colors::White, drum),
                   Material::Lit());
}

/// Wedges in the x-z plane that fade out from the middle. Their sides are soft, too.
Mesh Rays(float length) {
    constexpr float Period = FullTurn / RayCount;
    constexpr float Seam = 3;
    // Angle from the ray's start, and the density there. If a full turn is 360, Period is 30 and a
    // ray rises from 0 at 0 to 1 at 3, holds to 15 and is gone at 18, which leaves 12 clear before
    // the next.
    constexpr std::array<std::pair<float, float>, 4> Spokes{
        {{0, 0}, {Seam, 1}, {Period / 2, 1}, {Period / 2 + Seam, 0}}};
    std::vector<MeshVertex> vertices;
    std::vector<Mesh::Triangle> triangles;
    for (int ray = 0; ray < RayCount; ++ray) {
        for (const auto& [angle, density] : Spokes) {
            const Vec3 direction = PointOnCircle(Period * (static_cast<float>(ray) + 0.25f) + angle, 1);
            const auto inner = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back({direction * 0.3f, Axis::Up, Colors::White.WithAlpha(density)});
            vertices.push_back({direction * length, Axis::Up, Colors::White.WithAlpha(0)});
            // Joins a spoke to the one before it with two triangles; for inner = 2 they are 0, 3,
            // 1 and 0, 2, 3. The first spoke of a ray is left out, which keeps the rays apart and
            // stops inner - 2 from wrapping below zero.
            if (angle > 0) {
                triangles.push_back({inner - 2, inner + 1, inner - 1});
                triangles.push_back({inner - 2, inner, inner + 1});
            }
        }
    }
    return {std::move(vertices), std::move(triangles)};
}

/// A plain backdrop, and before it a glow with rays behind the model.
MeshRenderer& BuildBackdrop(SceneObject& shop) {
    // The camera looks along z from -5, so the glow at 2.5 stands before the backdrop at 4.
    const Placement behindModel{{0, -0.1f, 2.5f}, Upright};
    MeshBuilder light;
    light.Sides(32).SoftDisc(0.95f, 1.3f, behindModel).Append(Rays(2.8f), behindModel);
    const MaterialPtr glow = Material::Shadow();
    glow->Color = Colors::White.WithAlpha(0.4f);
    AddPart(shop, "glow", light, glow);
    return AddPart(shop, "backdrop", MeshBuilder().Quad({30, 30}, Colors::White, {{0, 0, 4}, Upright}),
                   Material::Backdrop(Colors::White, Colors::White));
}

VirtualCamera& BuildCamera(SceneObject& shop) {
    auto& camera = shop.AddChild("shop-camera").Add<VirtualCamera>();
    camera.Follow = shop;
    camera.LookAt = shop;
    camera.FollowOffset = {0, 1.75f, -5};
    camera.TrackedObjectOffset = {0, 0.36f, 0};
    // The mask holds one layer, the one BuildShopStand gives the shop object. The bottom inset is
    // 790 + 60 = 850, which keeps the view's frame 60 clear of the sheet.
    camera.Lens = {.FieldOfView = 24.5f,
                   .Far = 30,
                   .LayerMask = LayerHelper::Or({Layer::ShopPlatform}),
                   .TopInset = Theme::TitleBarHeight,
                   .BottomInset = PageSheet::Height + 60};
    camera.Object().Hide();
    return camera;
}

} // namespace

ShopManager& BuildShopStand(SceneObject& object) {
    object.SetLocalPosition(Site);
    object.SetRenderLayer(IndexOf(Layer::ShopPlatform));
    SceneObject& turntable = object.AddChild("turntable");

    auto& shop = object.Add<ShopManager>();
    const DataNode catalog = DataNode::Load("data/shop/catalog.json");
    shop.ShopInventory = ReadInventory(catalog["items"]);
    for (const DataNode& style : catalog["styles"].Items()) {
        shop.PlatformCategoryStyles.push_back(ReadStyle(style, turntable));
    }
    shop.RotatorParent = turntable;
    shop.Stand = BuildStand(object, turntable);
    shop.BGPlane = BuildBackdrop(object);
    shop.Camera = BuildCamera(object);
    return shop;
}

} // namespace Orvanel
