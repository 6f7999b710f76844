/*
 * Builds the ring around the arm machine's drawing from a soft shadow, a lathed rim and a circle
 * of flat marks. The meshes are made once for a radius of 1, and Fit scales their common parent,
 * so a change of radius rebuilds nothing. Only the rim wears m_Paint, so the colour given to Fit
 * leaves the marks and the shadow as they are.
 */
#include "scenes/maps/ArmDial.h"

#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Orvanel {
namespace {

// Lengths are shares of the dial's radius.
constexpr float Inside = 0.962f;
constexpr float Outside = 1.05f;
constexpr float Height = 0.03f;
constexpr float Bevel = 0.014f;
constexpr int Sides = 72;
constexpr int MarkCount = 60;
constexpr int MarksPerHour = 5;

MeshPtr RimMesh() {
    // Runs from the outer foot over the bevelled top to the inner foot; the underside stays open,
    // as it faces the ground.
    const std::vector<Vec2> profile{{Outside, 0},
                                    {Outside, Height - Bevel},
                                    {Outside - Bevel, Height},
                                    {Inside + Bevel, Height},
                                    {Inside, Height - Bevel},
                                    {Inside, 0}};
    return MeshBuilder().Sides(Sides).Lathe(profile, Colors::White).Build();
}

MeshPtr MarksMesh() {
    MeshBuilder marks;
    for (int mark = 0; mark < MarkCount; ++mark) {
        const float angle = FullTurn * static_cast<float>(mark) / MarkCount;
        // Midway across the rim, at 1.006, and 0.002 above its top, so that the two surfaces do
        // not flicker through each other.
        const Vec3 place = PointOnCircle(angle, (Inside + Outside) / 2) + Vec3(0, Height + 0.002f, 0);
        // Marks 0, 5, 10 and so on are the large ones, twelve in all.
        const Vec2 size = mark % MarksPerHour == 0 ? Vec2(0.052f, 0.018f) : Vec2(0.028f, 0.009f);
        marks.Quad(size, Colors::White, {place, {0, -angle, 0}});
    }
    return marks.Build();
}

} // namespace

ArmDial::ArmDial(SceneObject& parent) : m_Object(parent.AddChild("dial")) {
    const MeshPtr shadow =
        MeshBuilder().Sides(Sides / 2).SoftRing(Inside, Outside + 0.012f, 0.05f, {{0.006f, 0, -0.018f}}).Build();
    m_Object->AddChild("shadow").Add<MeshRenderer>(shadow, Material::Shadow());
    m_Object->AddChild("rim").Add<MeshRenderer>(RimMesh(), m_Paint);
    m_Object->AddChild("marks").Add<MeshRenderer>(MarksMesh(), Material::Unlit());
}

void ArmDial::Fit(float radius, Color color) const {
    // The scale is uniform, so the rim grows stouter with the radius: at 10 it is 0.3 high and
    // 0.88 wide.
    m_Object->SetLocalScale(radius);
    m_Paint->Color = color;
}

} // namespace Orvanel
