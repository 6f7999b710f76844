#pragma once

#include "machines/prototypes/FlowProjection.h"
#include "platform/scene/Component.h"

namespace Orvanel {

/// A prototype machine: its object glides from where it starts along a Lorenz flow, one step in eleven frames.
class LorenzParticle final : public Component {
public:
    using Project = FlowProjection;

    // Set by the scene.
    float Rho = 28;
    float Sigma = 10;
    float Beta = 8.0f / 3;
    Project Projection = Project::X;

    /// The flow's derivative at the present state.
    Vec3 CalculateLorenz() const;
    /// Takes the next step, and lets the object glide after it.
    void CalculatePos();

private:
    void OnStart() override;

    Routine GoToNextPosition(int stepCount);

    Vec3 m_RealPosition{0};
    Vec3 m_InitialPosition{0};
};

} // namespace Orvanel
