/*
 * Shows swiping, floating text and a shield over a button in one scene. A pad over the screen
 * feeds a swipe controller, and a step in every frame turns its movement into the ball's position
 * and a running total, which is shown on release. The buttons clear the painted trail and switch
 * the shield. They have to be added before the shield is placed, since it takes its parent and
 * rectangle from the first of them.
 */
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/PaintCanvas.h"
#include "platform/graphics/PaintSphere.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/WorldText.h"
#include "scenes/kit/Kit.h"
#include "scenes/samples/SampleStage.h"
#include "scenes/samples/Samples.h"
#include "screens/utilities/GuiCollider.h"
#include "screens/utilities/SwipeController.h"
#include "screens/utilities/TextAnimation3D.h"

#include <fmt/core.h>

namespace Orvanel {
namespace {

constexpr float Reach = 3;
constexpr float BallRadius = 0.35f;

SceneObject& BuildBall() {
    SceneObject& ball = SceneObject::Create("ball");
    const Color color = Theme::ColorOf(Tone::Pink);
    // The sphere is raised by its own radius, so the object's position is the point where the ball
    // meets the table.
    ball.Add<MeshRenderer>(MeshBuilder().Sides(24).Sphere(BallRadius, color, {{0, BallRadius, 0}}).Build(),
                           Material::Lit(Colors::White, 0.8f));
    ball.AddChild("shadow").Add<MeshRenderer>(MeshBuilder().SoftDisc(BallRadius, BallRadius).Build(),
                                              Material::Shadow());
    auto& brush = ball.Add<PaintSphere>();
    brush.Color = color;
    brush.Radius = 0.04f;
    return ball;
}

void FloatText(std::string text, Vec3 position) {
    const auto build = [](SceneObject& object) {
        // The animation is given the text component that it is to drive; the words themselves
        // arrive later, through Load.
        object.Add<TextAnimation3D>().Text = object.Add<WorldText>("", Theme::Outlined.Sized(0.5f));
    };
    Template{"floating-text", build}
        .Instantiate(position, NoRotation)
        .Get<TextAnimation3D>()
        ->Load(std::move(text), 1, 2);
}

/// Dragging rolls the ball, and letting go tells how far it went.
void AddSwiping(const SampleStage& stage, SceneObject& ball) {
    SceneObject& pad =
        Kit::Group(stage.Screen(), "pad", Place::Fill({.Bottom = Theme::ButtonAreaHeight, .Top = Theme::TopBarHeight}));
    pad.Add<DragArea>();
    auto& swipe = pad.Add<SwipeController>();
    Text& readout = stage.AddReadout("swipe");
    // The total lives inside the lambda and so lasts from frame to frame; the other captures refer
    // to objects of the scene.
    SampleStage::EveryFrame([&swipe, &ball, &readout, inches = 0.0f]() mutable {
        if (swipe.HasMagnitude()) {
            inches += glm::length(swipe.Vector);
            // Keeps each coordinate between -2.65 and 2.65, so the ball's edge stops at the
            // table's reach of 3.
            ball.SetPosition(glm::clamp(ball.Position() + swipe.WorldVector, -Reach + BallRadius, Reach - BallRadius));
        }
        // Tested after the movement is added, so a release in the same frame counts it. A plain
        // tap leaves the total at zero and shows nothing; the exchange resets it for the next
        // drag.
        if (swipe.IsUp && inches > 0) {
            readout.SetText(fmt::format("{:.1f} inches", std::exchange(inches, 0.0f)));
            FloatText("Whee!", ball.Position());
        }
    });
}

} // namespace

void BuildUiUtilitiesSample() {
    const SampleStage stage("Swipe, shield and text");
    stage.AddHint("Drag to roll the ball");
    PaintCanvas& canvas = stage.AddTable(Vec3(0), Reach, SampleStage::LightGround);
    SceneObject& ball = BuildBall();
    AddSwiping(stage, ball);

    // The second button lays an invisible shield over the first, and lifts it again.
    SceneObject& shield = SceneObject::Create("shield");
    shield.Add<GuiCollider>();
    // The capture outlives this function, which works because `shield` is a reference to a scene
    // object and not a local object.
    const auto toggleShield = [&] {
        shield.SetActive(!shield.IsActive());
        FloatText(shield.IsActive() ? "Clear is shielded" : "Clear is free", Vec3(0));
    };
    stage.AddButtons({{"clear", "Clear", [&canvas] { canvas.Clear(); }}, {"toggle-shield", "Shield", toggleShield}});
    // With the same parent as the button, the copied rectangle covers exactly the same place.
    shield.SetParent(stage.Dock().Find("clear")->Parent());
    shield.Rect() = stage.Dock().Find("clear")->Rect();
    // It starts hidden, so the first press of the second button turns it on.
    shield.Hide();
}

} // namespace Orvanel
