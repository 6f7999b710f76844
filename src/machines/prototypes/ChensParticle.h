#pragma once

#include "machines/prototypes/FlowProjection.h"
#include "platform/scene/Component.h"

namespace Orvanel {

class LineRenderer;
class PaintSphere;
class PenScript;

/// A prototype machine: its object follows a chaotic flow from where it starts, draws its path with a line, and colours
/// its brush by where it is. If the flow runs off to infinity, the object stays behind.
class ChensParticle final : public Component {
public:
    using Project = FlowProjection;
    /// Att4 and Att5 are the flow of Att1.
    enum class Attractor { Att1, Att2, Att3, Att4, Att5 };
    enum class ColorMode { Distance, RotationAngle };

    // Set by the scene.
    /// The size of a step, and how many are taken in a frame.
    float Lerp = 1;
    int Interval = 1;
    Project Projection = Project::Self;
    Handle<Orvanel::LineRenderer> LineRenderer;
    Handle<Orvanel::PaintSphere> PaintSphere;
    ColorMode Coloring = ColorMode::Distance;
    float ColorRadius = 30;

    Attractor CurrentAttractor() const { return m_Attractor; }
    /// Att1 and Att2 bring their own Lerp and Interval. Throws std::out_of_range for a value that names no flow.
    void SetAttractor(Attractor value);
    /// Takes Lerp and Interval from the current flow again.
    void FixAttractor() { SetAttractor(m_Attractor); }

    /// The flow's derivative at the present state.
    Vec3 CalculateAlgorithm() const;
    /// Colours the brush and the pen for the object's position.
    void Draw();

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 m_RealPosition{0};
    Attractor m_Attractor = Attractor::Att1;
    Handle<PenScript> m_Pen;
};

} // namespace Orvanel
