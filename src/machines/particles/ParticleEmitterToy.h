#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Orvanel {

class Rotation2DManager;

/// The visible body of the particle machine: its rotor spins with the simulation and carries a bead for each system,
/// and its object, which also holds the income points, grows with the pattern.
class ParticleEmitterToy final : public Component {
public:
    // Set by the scene.
    Handle<Rotation2DManager> Machine;
    /// How much the object grows for each unit of the pattern's scale.
    float Growth = 0;
    Handle<SceneObject> Rotor;
    /// Degrees in a second of simulation.
    float RotorSpeed = 0;
    /// Children of the rotor, turned about its axis.
    std::vector<Handle<SceneObject>> Beads;

private:
    void OnFrame() override;

    void ShowBeads(int count);
    void GrowTo(float scale);

    int m_BeadsShown = 0;
    float m_Scale = 0;
};

} // namespace Orvanel
