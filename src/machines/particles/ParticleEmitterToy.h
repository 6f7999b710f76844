#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Orvanel {

class Rotation2DManager;

/// The visible body of the particle machine: its rotor spins with the simulation and carries a bead for each system.
class ParticleEmitterToy final : public Component {
public:
    // Set by the scene.
    Handle<Rotation2DManager> Machine;
    Handle<SceneObject> Rotor;
    /// Degrees in a second of simulation.
    float RotorSpeed = 0;
    /// Children of the rotor, turned about its axis.
    std::vector<Handle<SceneObject>> Beads;

private:
    void OnFrame() override;

    void ShowBeads(int count);

    int m_BeadsShown = 0;
};

} // namespace Orvanel
