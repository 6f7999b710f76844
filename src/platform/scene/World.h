#pragma once

#include "platform/scene/SceneObject.h"

namespace Orvanel {

/// Holds every scene object and drives the components' life cycle. The Engine runs its phases; game code has no need
/// of it.
class World final {
public:
    World();

    static World& Current();

    /// The unnamed parent of the objects at the top of the scene.
    SceneObject& Root() const { return *m_Root; }

    /// Runs a builder, then lets everything it added enter the scene: all are created, then all enabled.
    void Build(const std::function<void()>& builder);

    /// Starts whatever has been enabled for the first time, and whatever those starts enable.
    void RunStarts();
    void RunPhysicsStep();
    void RunFrame() { Call(&Component::OnFrame); }
    void RunLateFrame() { Call(&Component::OnLateFrame); }
    void RunEndOfFrame() { Call(&Component::OnEndOfFrame); }
    void RunPause(bool paused) { Call(&Component::OnPause, paused); }
    void RunDestruction();

    /// Destroys every object that is not kept across scenes.
    void Unload();
    /// Frees every object without calling any component.
    void Discard();

private:
    friend class Component;
    friend class SceneObject;

    void Enter(Component& component);
    void SyncEnabled(Component& component);
    void DestroyLater(SceneObject& object) { m_DoomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { m_DoomedComponents.emplace_back(component); }
    void Retire(const std::vector<Component*>& components);
    void RefreshEnabled();

    template <typename... Args>
    void Call(void (Component::*callback)(Args...), Args... args) {
        RefreshEnabled();
        for (Component* component : m_Enabled) {
            if (component->m_IsEnabled && component->m_HasStarted) {
                (component->*callback)(args...);
            }
        }
    }

    std::unique_ptr<SceneObject> m_Root;
    /// In the order of adding. m_Enabled is its enabled part, refreshed between phases only.
    std::vector<Component*> m_Components;
    std::vector<Component*> m_Enabled;
    std::vector<Component*> m_Entering;
    std::vector<Handle<SceneObject>> m_DoomedObjects;
    std::vector<Handle<Component>> m_DoomedComponents;
    bool m_IsBuilding = false;
    bool m_EnabledChanged = false;
    bool m_StartsDue = false;
};

} // namespace Orvanel
