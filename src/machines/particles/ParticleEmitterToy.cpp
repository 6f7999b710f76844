#include "machines/particles/ParticleEmitterToy.h"

#include "machines/particles/Rotation2DManager.h"
#include "platform/base/Numbers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace Orvanel {

void ParticleEmitterToy::OnFrame() {
    Rotor->RotateLocal(Axis::Up, RotorSpeed * Machine->SimulationSpeed() * Time::FrameTime());
    if (const int owned = Rotation2DManager::OwnedSystems(); owned != m_BeadsShown)
        ShowBeads(owned);
}

void ParticleEmitterToy::ShowBeads(int count) {
    m_BeadsShown = count;
    for (int index = 0; index < Count(Beads); ++index) {
        Beads[index]->SetActive(index < count);
        Beads[index]->SetLocalRotation(
            AngleAxis(FullTurn * static_cast<float>(index) / static_cast<float>(count), Axis::Up));
    }
}

} // namespace Orvanel
