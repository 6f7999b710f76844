/*
 * Takes components from entering the scene to their destruction and calls the enabled ones in each
 * phase. Entering components wait in m_Entering until the outermost build ends; objects and
 * components to destroy wait as handles until RunDestruction. SyncEnabled alone changes a
 * component's enabled state here and marks m_Enabled as outdated, and the next phase rebuilds that
 * list from m_Components before looping. A callback can therefore enable or disable components
 * without changing the list being walked.
 */
#include "platform/scene/World.h"

#include "platform/base/Process.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Orvanel {

World::World() : m_Root(new SceneObject("")) {}

World& World::Current() {
    return ProcessState<World>();
}

void World::Build(const std::function<void()>& builder) {
    // A nested build only adds to the outer one, so nothing is created while the hierarchy is
    // still half made.
    if (m_IsBuilding) {
        builder();
        return;
    }
    m_IsBuilding = true;
    builder();
    m_IsBuilding = false;

    // Taking the list leaves m_Entering empty. An OnCreate that builds more objects runs a
    // complete build of its own, whose components are created and enabled before this loop goes
    // on.
    const std::vector<Component*> entering = std::exchange(m_Entering, {});
    for (Component* component : entering) {
        component->OnCreate();
        component->m_Life = Component::Life::Created;
    }
    for (Component* component : entering) {
        SyncEnabled(*component);
    }
}

void World::Enter(Component& component) {
    Build([&] {
        m_Components.push_back(&component);
        m_Entering.push_back(&component);
    });
}

void World::SyncEnabled(Component& component) {
    // Anything not in the Created state counts as disabled, so nothing is enabled before its
    // OnCreate, and Retire disables a component just by marking it Destroyed first.
    const bool enabled = component.m_Life == Component::Life::Created && component.Object().IsShown();
    if (enabled == component.m_IsEnabled) {
        return;
    }
    // Stored before the callbacks, so one that leads back here finds the state already settled.
    component.m_IsEnabled = enabled;
    m_EnabledChanged = true;
    if (enabled) {
        m_StartsDue = m_StartsDue || !component.m_HasStarted;
        component.OnEnable();
    } else {
        component.Disable();
    }
}

void World::RefreshEnabled() {
    if (std::exchange(m_EnabledChanged, false)) {
        m_Enabled.clear();
        std::ranges::copy_if(m_Components, std::back_inserter(m_Enabled), &Component::IsEnabled);
    }
}

void World::RunStarts() {
    // The flag is cleared before the pass: an OnStart that enables an unstarted component sets it
    // again and causes another pass.
    while (std::exchange(m_StartsDue, false)) {
        RefreshEnabled();
        for (Component* component : m_Enabled) {
            // A component that an earlier start has disabled is skipped unstarted; enabling it
            // again makes a start due.
            if (component->m_IsEnabled && !std::exchange(component->m_HasStarted, true)) {
                component->OnStart();
            }
        }
    }
}

void World::RunPhysicsStep() {
    Call(&Component::OnPhysicsStep);
    Call(&Component::OnLatePhysicsStep);
}

void World::RunDestruction() {
    while (!m_DoomedObjects.empty() || !m_DoomedComponents.empty()) {
        // Each list is taken whole, so requests made by an OnDestroy go into a new one, which the
        // outer loop picks up. Handles that have become empty by their turn are skipped.
        for (const Handle<Component>& component : std::exchange(m_DoomedComponents, {})) {
            if (component) {
                Retire({component.Get()});
                std::erase_if(component->Object().m_Components,
                              [doomed = component.Get()](const auto& each) { return each.get() == doomed; });
            }
        }
        for (const Handle<SceneObject>& object : std::exchange(m_DoomedObjects, {})) {
            if (object) {
                Retire(object->ComponentsBelow());
                object->Detach();
            }
        }
    }
}

void World::Retire(const std::vector<Component*>& components) {
    // All are disabled before the first OnDestroy runs, so no component of the group is still
    // enabled when another is being destroyed.
    for (Component* component : components) {
        component->m_Life = Component::Life::Destroyed;
        SyncEnabled(*component);
    }
    for (Component* component : components) {
        component->OnDestroy();
        component->StopAllRoutines();
    }
    // The pointers must go before the caller drops the objects. m_Enabled may still hold them,
    // hence the forced refresh.
    std::erase_if(m_Components, [](const Component* each) { return each->m_Life == Component::Life::Destroyed; });
    m_EnabledChanged = true;
}

void World::Unload() {
    for (const auto& object : m_Root->Children()) {
        if (!object->m_IsKept) {
            // Only queued here, so the list of children is not altered while it is walked.
            DestroyLater(*object);
        }
    }
    RunDestruction();
}

void World::Discard() {
    m_Components.clear();
    m_Enabled.clear();
    m_Root->m_Children.clear();
}

} // namespace Orvanel
