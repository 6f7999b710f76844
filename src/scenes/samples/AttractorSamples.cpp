#include "machines/PenScript.h"
#include "machines/prototypes/ChensParticle.h"
#include "machines/prototypes/LorenzParticle.h"
#include "machines/prototypes/LorenzUIController.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/PaintCanvas.h"
#include "platform/graphics/PaintSphere.h"
#include "scenes/maps/MapParts.h"
#include "scenes/samples/PrototypeSamples.h"
#include "scenes/samples/SampleStage.h"

#include <fmt/core.h>

namespace Orvanel {
namespace {

using Attractor = ChensParticle::Attractor;

constexpr float FlowReach = 2.4f;
const Vec3 FlowStart{0.6f, 0, 0.3f};
const Vec3 LorenzMiddle{0, 0, 24};
constexpr float LorenzReach = 24;
const Vec3 LorenzStart{6, 0, 16};

/// Starts a particle on a flow, in place of the one before.
void StartFlow(SceneObject& holder, Attractor flow) {
    for (const auto& earlier : holder.Children()) {
        earlier->Hide();
        earlier->Destroy();
    }
    const auto build = [flow](SceneObject& object) {
        object.SetLocalPosition(FlowStart);
        auto& particle = object.Add<ChensParticle>();
        // Att3 keeps the step of the flow before it, and needs a fine one.
        particle.FixAttractor();
        particle.SetAttractor(flow);
        // More steps in a frame would be jumps to the brush.
        particle.Interval = 3;
        particle.Projection = ChensParticle::Project::Z;
        particle.ColorRadius = 0.9f * FlowReach;
        particle.PaintSphere = object.Add<PaintSphere>();
        particle.PaintSphere->Radius = 0.018f;
        particle.LineRenderer = object.Add<LineRenderer>();
        particle.LineRenderer->Width = 0.01f;

        // The pen only rides along: the particle's own brush paints.
        SceneObject& pen = object.AddChild("pen");
        MapParts::Pen(0.6f, 0).Build(pen);
        pen.Get<PenScript>()->Brush->Object().Hide();
    };
    Template{"particle", build}.Instantiate(&holder);
}

} // namespace

void BuildAttractorSample() {
    const SampleStage stage("Attractors");
    PaintCanvas& canvas = stage.AddTable(Vec3(0), FlowReach, SampleStage::DarkGround);
    SceneObject& holder = SceneObject::Create("flows");
    Text& readout = stage.AddReadout("flow");

    const auto start = [&](Attractor flow) {
        canvas.Clear();
        StartFlow(holder, flow);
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

    SceneObject& particle = SceneObject::Create("particle");
    particle.SetLocalPosition(LorenzStart);
    particle.Add<LorenzParticle>().Projection = LorenzParticle::Project::Y;
    MapParts::Pen(6, 0.08f).Build(particle);
    PenScript& pen = *particle.Get<PenScript>();
    pen.Brush->Color = pen.Colors.front();

    stage.AddButtons({{"sell", "Sell", [&controller] { controller.Sell(); }}});
}

} // namespace Orvanel
