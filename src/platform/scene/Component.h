#pragma once

#include "platform/base/Event.h"
#include "platform/scene/DelayedCalls.h"
#include "platform/scene/Routine.h"

#include <cstdint>
#include <vector>

namespace Orvanel {

class SceneObject;

/// Behaviour attached to a scene object. Override the callbacks that you need; in every phase of a frame, components
/// are called in the order in which they were added. Quitting calls none of them: it only runs destructors.
class Component : public Trackable {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *m_Object; }
    /// Between OnEnable and OnDisable.
    bool IsEnabled() const { return m_IsEnabled; }
    /// Removes this component alone, at the end of the frame.
    void Destroy();

protected:
    Component() = default;

    /// The object has entered the scene, active or not, with its scene values set.
    virtual void OnCreate() {}
    /// Inside the call that showed the object.
    virtual void OnEnable() {}
    /// Once, before the first physics step or frame.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    /// After every component has had this physics step.
    virtual void OnLatePhysicsStep() {}
    virtual void OnFrame() {}
    /// After animations and routines: everything is where it will be drawn.
    virtual void OnLateFrame() {}
    virtual void OnEndOfFrame() {}
    /// The application went to the background, or came back.
    virtual void OnPause(bool /*paused*/) {}
    /// The object or one of its ancestors was given another parent.
    virtual void OnReparent() {}
    /// Inside the call that hid the object, and before OnDestroy. The component's routines have been stopped.
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Adds a like component to a copy of the object. A component that does not override this is left out of copies.
    virtual void CopyTo(SceneObject& /*copy*/) const {}

    /// Subscribes a handler of this component until OnDisable has run. Call it from OnEnable.
    template <typename Self, typename Method, typename... Args>
    void Listen(Event<Args...>& event, Method Self::*handler) {
        Self* self = static_cast<Self*>(this);
        event.Subscribe(self, handler);
        m_Unsubscribes.emplace_back([source = Handle(event), self, handler] {
            if (source) {
                source->Unsubscribe(self, handler);
            }
        });
    }

    /// Runs a routine up to its first wait. It is stopped when the object is hidden, and not started on a hidden one.
    RunningRoutine StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls an operation after some seconds of game time, also if the object is hidden by then.
    template <typename Self>
    void CallLater(float seconds, void (Self::*operation)()) {
        DelayedCalls::After(seconds, Callback<>(static_cast<Self*>(this), operation));
    }

    /// Forgets the pending delayed calls of an operation.
    template <typename Self>
    void CancelCall(void (Self::*operation)()) {
        DelayedCalls::Cancel(CallbackId(static_cast<Self*>(this), operation));
    }

private:
    friend class SceneObject;
    friend class World;

    enum class Life : std::uint8_t { Building, Created, Destroyed };

    void Disable();

    SceneObject* m_Object = nullptr;
    std::vector<std::function<void()>> m_Unsubscribes;
    std::vector<RunningRoutine> m_Routines;
    Life m_Life = Life::Building;
    bool m_IsEnabled = false;
    bool m_HasStarted = false;
};

} // namespace Orvanel
