/*
 * Polls the machine and the saved scale each frame, spins the rotor with the simulation's speed,
 * and updates the beads or the object's size only when the polled value differs from the last one
 * applied.
 */
#include "machines/particles/ParticleEmitterToy.h"

#include "machines/particles/Rotation2DManager.h"
#include "platform/animation/Animate.h"
#include "platform/base/Numbers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace Orvanel {
namespace {

constexpr float GrowSeconds = 1;

} // namespace

void ParticleEmitterToy::OnFrame() {
    Rotor->RotateLocal(Axis::Up, RotorSpeed * Machine->SimulationSpeed() * Time::FrameTime());
    if (const int owned = Rotation2DManager::OwnedSystems(); owned != m_BeadsShown) {
        ShowBeads(owned);
    }
    if (const float scale = 1 + Growth * (ParticleScale::Stored() - ParticleScale::Smallest); scale != m_Scale) {
        GrowTo(scale);
    }
}

void ParticleEmitterToy::GrowTo(float scale) {
    // The remembered scale starts at 0, so the first size appears at once and later ones take
    // GrowSeconds.
    const bool isFirst = std::exchange(m_Scale, scale) == 0;
    Animate::Kill(Object());
    Animate::Scale(Object(), scale, isFirst ? 0 : GrowSeconds);
}

void ParticleEmitterToy::ShowBeads(int count) {
    m_BeadsShown = count;
    // With three systems the beads stand at zero, one third and two thirds of a turn.
    for (int index = 0; index < Count(Beads); ++index) {
        Beads[index]->SetActive(index < count);
        Beads[index]->SetLocalRotation(
            AngleAxis(FullTurn * static_cast<float>(index) / static_cast<float>(count), Axis::Up));
    }
}

} // namespace Orvanel
