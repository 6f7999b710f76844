#pragma once

#include "platform/base/Process.h"
#include "platform/scene/SceneObject.h"

namespace Orvanel {

/// A component of which the scene holds one. It is registered from the moment it is added until it is destroyed; a
/// second one never takes or clears the registration of the first.
template <typename Self>
class SceneSingleton : public Component {
public:
    /// None while the scene has no such component.
    static Self* Instance() { return static_cast<Self*>(Registered().Get()); }

protected:
    SceneSingleton() {
        if (!Registered()) {
            Registered() = this;
        }
    }

private:
    static Handle<SceneSingleton>& Registered() { return ProcessState<Handle<SceneSingleton>>(); }
};

/// A singleton that is made on first use, on an object named `Self::ObjectName`, and survives scene loads. A second one
/// destroys its own object.
template <typename Self>
class LastingSingleton : public SceneSingleton<Self> {
public:
    /// Never none.
    static Self* Instance() {
        Self* instance = SceneSingleton<Self>::Instance();
        return instance ? instance : &SceneObject::Create(Self::ObjectName).template Add<Self>();
    }

protected:
    void OnCreate() override {
        this->Object().KeepAcrossScenes();
        if (Instance() != this) {
            this->Object().Hide();
            this->Object().Destroy();
        }
    }
};

} // namespace Orvanel
