#pragma once

#include "platform/base/Process.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace Orvanel {

/// Base of a component T whose shown instances are wanted every frame, without a search of the scene. A T that
/// overrides OnEnable or OnDisable calls these too.
template <class T, class Base = Component>
class Shown : public Base {
public:
    using Base::Base;

    /// In the order in which they were shown.
    static const std::vector<T*>& AllShown() { return List(); }

protected:
    void OnEnable() override { List().push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(List(), static_cast<T*>(this)); }

private:
    struct Instances {
        std::vector<T*> Items;
    };

    static std::vector<T*>& List() { return ProcessState<Instances>().Items; }
};

} // namespace Orvanel
