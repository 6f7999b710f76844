#include "platform/scene/Component.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

#include <utility>

namespace Orvanel {

void Component::Destroy() {
    World::Current().DestroyLater(*this);
}

RunningRoutine Component::StartRoutine(Routine routine) {
    if (!Object().IsShown()) {
        return {};
    }
    std::erase_if(m_Routines, [](const RunningRoutine& each) { return !each.IsRunning(); });
    // Listed before it runs, because its first steps may already hide the object.
    RunningRoutine running = m_Routines.emplace_back(Routines::Schedule(std::move(routine)));
    Routines::Begin(running);
    return running;
}

void Component::StopAllRoutines() {
    for (RunningRoutine& routine : std::exchange(m_Routines, {})) {
        routine.Stop();
    }
}

void Component::Disable() {
    StopAllRoutines();
    // Taken first: should OnDisable show the object again, the new subscriptions are not these.
    const auto unsubscribes = std::exchange(m_Unsubscribes, {});
    OnDisable();
    for (const auto& unsubscribe : unsubscribes) {
        unsubscribe();
    }
}

} // namespace Orvanel
