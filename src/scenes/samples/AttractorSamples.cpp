#include "machines/PenScript.h"
#include "machines/prototypes/ChensParticle.h"
#include "machines/prototypes/LorenzParticle.h"
#include "machines/prototypes/LorenzUIController.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/PaintCanvas.h"
#include "platform/graphics/PaintSphere.h"
#include "scenes/maps/MapParts.h"
#include "scenes/samples/SampleStage.h"
#include "scenes/samples/Samples.h"

#include <fmt/core.h>

#include <array>

namespace Orvanel {
namespace {

using Attractor = ChensParticle::Attractor;

constexpr float FlowReach = 2.2f;
constexpr float ThirdFlowReach = 11;
/// On the x axis, where the state and its projection agree; elsewhere the brush would paint the way between them.
const Vec3 FlowStart{0.6f, 0, 0};
const Vec3 LorenzMiddle{0, 0, 24};
constexpr float LorenzReach = 24;
/// The flow is slow, so several pens share the drawing.
const std::array LorenzStarts{Vec3(6, 0, 16),   Vec3(-6, 0, 16), Vec3(10, 0, 30),
                              Vec3(-10, 0, 30), Vec3(14, 0, 38), Vec3(-14, 0, 38)};

/// Starts a particle on a flow, in place of the one before.
void StartFlow(SceneObject& holder, Attractor flow, float reach) {
    for (const auto& earlier : holder.Children()) {
        earlier->Hide();
        earlier->Destroy();
    }
    const auto build = [flow, reach](SceneObject& object) {
        object.SetLocalPosition(FlowStart);
        auto& particle = object.Add<ChensParticle>();
        // Att3 keeps the step of the flow before it, and needs a fine one.
        particle.FixAttractor();
        particle.SetAttractor(flow);
        // More steps in a frame would be jumps to the brush.
        particle.Interval = 6;
        particle.Projection = ChensParticle::Project::Z;
        particle.ColorRadius = reach;
        particle.PaintSphere = object.Add<PaintSphere>();
        particle.PaintSphere->Radius = reach / 125;
        particle.LineRenderer = object.Add<LineRenderer>();
        particle.LineRenderer->Width = reach / 220;

        // The pen only rides along: the particle's own brush paints.
        SceneObject& pen = object.AddChild("pen");
        MapParts::Pen(reach / 4, 0).Build(pen);
        pen.Get<PenScript>()->Brush->Object().Hide();
    };
    Template{"particle", build}.Instantiate(&holder);
}

void AddLorenzPen(Vec3 start, int level) {
    SceneObject& particle = SceneObject::Create("particle");
    particle.SetLocalPosition(start);
    particle.Add<LorenzParticle>().Projection = LorenzParticle::Project::Y;
    MapParts::Pen(6, 0.14f).Build(particle);
    PenScript& pen = *particle.Get<PenScript>();
    pen.SetPenLevel(level);
    pen.Brush->Color = pen.Colors.at(level);
}

} // namespace

void BuildAttractorSample() {
    const SampleStage stage("Attractors");
    PaintCanvas& canvas = stage.AddTable(Vec3(0), ThirdFlowReach, SampleStage::DarkGround);
    SceneObject& holder = SceneObject::Create("flows");
    Text& readout = stage.AddReadout("flow");

    const auto start = [&, stage](Attractor flow) {
        const float reach = flow == Attractor::Att3 ? ThirdFlowReach : FlowReach;
        canvas.Clear();
        stage.Fit(canvas, reach);
        // On a larger canvas the brush can move further in a frame before its line breaks.
        canvas.Size *= 2;
        StartFlow(holder, flow, reach);
        readout.SetText(flow == Attractor::Att2 ? "Flow 2 runs away"
                                                : fmt::format("Flow {}", static_cast<int>(flow) + 1));
    };
    start(Attractor::Att1);
    stage.AddButtons({{"flow-1", "Flow 1", [start] { start(Attractor::Att1); }},
                      {"flow-2", "Flow 2", [start] { start(Attractor::Att2); }},
                      {"flow-3", "Flow 3", [start] { start(Attractor::Att3); }}});
}

void BuildLorenzSample() {
    const SampleStage stage("Lorenz attractor");
    auto& controller = SceneObject::Create("controller").Add<LorenzUIController>();
    controller.Ground = stage.AddTable(LorenzMiddle, LorenzReach, SampleStage::LightGround);
    controller.MoneyText = stage.AddReadout("value");

    for (int index = 0; index < Count(LorenzStarts); ++index) {
        AddLorenzPen(LorenzStarts[index], index);
    }

    stage.AddButtons({{"sell", "Sell", [&controller] { controller.Sell(); }}});
}

} // namespace Orvanel
