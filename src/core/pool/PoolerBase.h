/*
 * Ties a general object pool to the scene. The pool decides when a copy is created, handed out,
 * taken back or destroyed, and calls the virtual hooks here to do it. A derived class must call
 * InitPool before Get or Release, and can override a hook to change a single step, calling the
 * base version to keep the showing or hiding.
 */
#pragma once

#include "platform/base/ObjectPool.h"
#include "platform/scene/Template.h"

#include <optional>

namespace Orvanel::Pool {

/// Base of a component that hands out and takes back copies of one template, whose object carries a T.
template <typename T>
class PoolerBase : public Component {
public:
    T& Get() { return Pool().Get(); }
    void Release(T& object) { Pool().Release(object); }

protected:
    void InitPool(Template prefab, int defaultCapacity, int max, bool collectionChecks, SceneObject* defaultParent) {
        // CreateSetup reads the template and the parent, so both are in place before the pool
        // exists.
        m_Prefab = std::move(prefab);
        m_DefaultParent = defaultParent;
        // The callbacks hold this component's address, so it must not move while the pool is in
        // use. They call virtual methods and so reach the overrides of the derived class.
        SetPool(ObjectPool<T>({.Create = [this]() -> T& { return CreateSetup(); },
                               .OnGet = [this](T& object) { GetSetup(object); },
                               .OnRelease = [this](T& object) { ReleaseSetup(object); },
                               .OnDestroy = [this](T& object) { DestroySetup(object); },
                               .CollectionChecks = collectionChecks,
                               .DefaultCapacity = defaultCapacity,
                               .MaxSize = max}));
    }

    ObjectPool<T>& Pool() {
        if (!m_Pool) {
            throw std::logic_error("You need to call InitPool before using it.");
        }
        return *m_Pool;
    }
    // Any earlier pool is destroyed before the new one takes its place.
    void SetPool(ObjectPool<T> pool) { m_Pool.emplace(std::move(pool)); }

    virtual T& CreateSetup() { return m_Prefab.Instantiate<T>(m_DefaultParent); }
    virtual void GetSetup(T& object) { object.Object().Show(); }
    virtual void ReleaseSetup(T& object) { object.Object().Hide(); }
    /// Destroys the component, not its object.
    virtual void DestroySetup(T& object) { object.Destroy(); }

private:
    Template m_Prefab;
    Handle<SceneObject> m_DefaultParent;
    // Empty until SetPool runs, which is what Pool() tests for.
    std::optional<ObjectPool<T>> m_Pool;
};

} // namespace Orvanel::Pool
