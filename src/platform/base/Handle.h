#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace Orvanel {

/// Base of everything a Handle can refer to.
class Trackable {
public:
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

protected:
    Trackable() = default;
    ~Trackable() { Expire(); }

    /// Empties every handle to this object ahead of its destructor.
    void Expire() { *m_Alive = false; }

private:
    template <typename T>
    friend class Handle;

    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

/// A reference that reads as empty once its target is destroyed. It converts to and from a plain pointer, and T may be
/// incomplete wherever a handle is only stored or read. Following an empty handle throws.
template <typename T>
class Handle final {
public:
    Handle() = default;
    Handle(T& target) : m_Target(&target), m_Alive(static_cast<const Trackable&>(target).m_Alive) {}
    Handle(T* target) {
        if (target) {
            *this = Handle(*target);
        }
    }
    template <typename Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    T* Get() const { return m_Alive && *m_Alive ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) {
            throw std::logic_error("An empty handle was followed.");
        }
        return *target;
    }

private:
    T* m_Target = nullptr;
    std::shared_ptr<const bool> m_Alive;
};

} // namespace Orvanel
