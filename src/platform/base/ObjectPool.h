#pragma once

#include "platform/base/Handle.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Orvanel {

/// Keeps objects that were handed back, to hand them out again in place of new ones.
template <typename T>
class ObjectPool final {
public:
    struct Rules {
        std::function<T&()> Create;
        std::function<void(T&)> OnGet;
        std::function<void(T&)> OnRelease;
        /// For an object that comes back to a full pool.
        std::function<void(T&)> OnDestroy;
        /// Releasing an object that the pool already holds throws std::logic_error.
        bool CollectionChecks = true;
        int DefaultCapacity = 0;
        int MaxSize = 0;
    };

    explicit ObjectPool(Rules rules) : m_Rules(std::move(rules)) { m_Stored.reserve(m_Rules.DefaultCapacity); }

    T& Get() {
        std::erase_if(m_Stored, [](const Handle<T>& stored) { return !stored; });
        T& object = m_Stored.empty() ? m_Rules.Create() : TakeLast();
        m_Rules.OnGet(object);
        return object;
    }

    void Release(T& object) {
        if (m_Rules.CollectionChecks && std::ranges::count(m_Stored, &object, &Handle<T>::Get) > 0) {
            throw std::logic_error("The object is already in the pool.");
        }
        m_Rules.OnRelease(object);
        if (std::ssize(m_Stored) < m_Rules.MaxSize) {
            m_Stored.emplace_back(object);
        } else {
            m_Rules.OnDestroy(object);
        }
    }

private:
    T& TakeLast() {
        T& object = *m_Stored.back();
        m_Stored.pop_back();
        return object;
    }

    Rules m_Rules;
    std::vector<Handle<T>> m_Stored;
};

} // namespace Orvanel
