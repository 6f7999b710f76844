/*
 * Turns a list of parts from data into functions that each add one part to a mesh builder. The
 * constructor reads the values at once, while the mesh is built on first use and then shared by
 * Furnish and Icon. The functions hold copies of what they read, so the data need not outlive the
 * constructor.
 */
#include "scenes/collections/AccessoryModel.h"

#include "platform/base/DataNode.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "scenes/collections/ModelIcon.h"

namespace Orvanel {
namespace {

using Shape = std::function<void(MeshBuilder&)>;

/// The studio light comes from above, and an accessory is seen from the front.
constexpr Color Spotlit{1.16f, 1.16f, 1.16f};
constexpr float Gloss = 0.45f;
constexpr int StarPoints = 5;
// Round shapes have fewer sides the smaller they are.
constexpr int LargeSides = 24;
constexpr int SmallSides = 10;
constexpr float SidesPerUnit = 60;

// Sides grow in steps of two: a radius of 0.12 gives 10 + 2 * 3 = 16, and from about 0.23 on the
// limit of 24 holds. The clamp keeps odd radii from reaching the cast.
int SidesFor(float radius) {
    return std::min(SmallSides + 2 * static_cast<int>(std::clamp(radius, 0.0f, 1.0f) * SidesPerUnit / 2), LargeSides);
}

// Ten corners, 36 degrees apart, starting at the top. Even ones take the first radius and odd ones
// the second, so points and notches alternate.
std::vector<Vec2> StarOutline(Vec2 radii) {
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 2 * StarPoints; ++corner) {
        const float angle = Pi * static_cast<float>(corner) / StarPoints;
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radii[corner % 2]);
    }
    return outline;
}

// The first key that matches decides, so a part with both a "ball" and a "box" is a ball. A part
// with none of the keys tested before is read as a "prism".
Shape ReadShape(const DataNode& part) {
    const auto color = part["color"].As<Color>();
    if (part.Has("ball")) {
        return [color, radius = part["ball"].As<float>()](MeshBuilder& mesh) {
            mesh.Sides(SidesFor(radius)).Sphere(radius, color);
        };
    }
    if (part.Has("box")) {
        return [color, size = part["box"].As<Vec3>()](MeshBuilder& mesh) {
            mesh.RoundedBox(size, std::min({size.x, size.y, size.z}) / 5, color);
        };
    }
    if (part.Has("ring")) {
        return [color, radii = part["ring"].As<Vec2>()](MeshBuilder& mesh) {
            mesh.Sides(LargeSides).Torus(radii.x, radii.y, color);
        };
    }
    if (part.Has("lathe")) {
        return [color, profile = part["lathe"].AsList<Vec2>(), facets = part.Get("facets", 0)](MeshBuilder& mesh) {
            // Without facets the shape is smooth with 24 sides; a positive number sets both the
            // sides and the faceted look.
            mesh.Sides(facets > 0 ? facets : LargeSides).Faceted(facets > 0).Lathe(profile, color);
        };
    }
    if (part.Has("tube")) {
        return [color, path = part["tube"].AsList<Vec3>(), radii = part["radius"].As<Vec2>()](MeshBuilder& mesh) {
            // The first radius alone sets the number of sides, however the tube tapers.
            mesh.Sides(SidesFor(radii.x)).TaperedTube(path, radii.x, radii.y, color);
        };
    }
    const auto outline = part.Has("star") ? StarOutline(part["star"].As<Vec2>()) : part["prism"].AsList<Vec2>();
    return [color, outline, depth = part["depth"].As<float>()](MeshBuilder& mesh) {
        mesh.Extrude(outline, depth, depth / 8, color, {.Rotation = {-90, 0, 0}});
    };
}

// The shape is placed first and the copies are then turned about the model's y axis, so "at" also
// sets how far from the axis they stand. Four copies stand a quarter turn apart. The mirror image
// is an extra one, made from the unturned part.
Shape ReadPart(const DataNode& part) {
    const Placement place{part.Get("at", Vec3(0)), part.Get("turn", Vec3(0)), part.Get("scale", Vec3(1))};
    return [shape = ReadShape(part), place, mirror = part.Get("mirror", false),
            copies = part.Get("around", 1)](MeshBuilder& model) {
        // A builder of its own keeps the shape's sides and facets from carrying over to the next
        // part.
        MeshBuilder single;
        shape(single);
        const MeshPtr placed = MeshBuilder().Append(*single.Build(), place).Build();
        for (int copy = 0; copy < copies; ++copy) {
            model.Append(*placed,
                         {.Rotation = {0, FullTurn * static_cast<float>(copy) / static_cast<float>(copies), 0}});
        }
        if (mirror) {
            model.Append(*placed, {.Scale = {-1, 1, 1}});
        }
    };
}

} // namespace

AccessoryModel::AccessoryModel(const DataNode& parts) {
    for (const DataNode& part : parts.Items()) {
        m_Parts.push_back(ReadPart(part));
    }
    parts.Require(!m_Parts.empty(), "needs at least one part");
}

void AccessoryModel::Furnish(SceneObject& object) {
    object.Add<MeshRenderer>(Mesh(), Material::Lit(Spotlit, Gloss));
}

Sprite AccessoryModel::Icon() {
    // Without a graphics device the icon stays empty, and the next call tries again.
    if (!m_Icon) {
        m_Icon = DrawModelIcon(Mesh(), Material::Lit(Spotlit, Gloss));
    }
    return m_Icon;
}

const MeshPtr& AccessoryModel::Mesh() {
    if (!m_Mesh) {
        MeshBuilder model;
        for (const Shape& addPart : m_Parts) {
            addPart(model);
        }
        m_Mesh = model.Build();
    }
    return m_Mesh;
}

} // namespace Orvanel
