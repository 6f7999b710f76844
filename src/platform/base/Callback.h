#pragma once

#include "platform/base/Handle.h"

#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <type_traits>

namespace Orvanel {

/// Names a member function of one object, so that a callback made from the pair can be found again.
class CallbackId final {
public:
    CallbackId() = default;

    template <typename Receiver, typename Class, typename Method>
    CallbackId(Receiver* receiver, Method Class::*method) : m_Receiver(static_cast<const Class*>(receiver)) {
        static_assert(sizeof(method) <= sizeof(m_Method));
        std::memcpy(m_Method.data(), &method, sizeof(method));
    }

    bool operator==(const CallbackId&) const = default;

private:
    const void* m_Receiver = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> m_Method{};
};

/// Something to call later. One bound to a trackable receiver does nothing once that receiver is destroyed.
template <typename... Args>
class Callback final {
public:
    explicit Callback(std::function<void(Args...)> function) : m_Function(std::move(function)) {}

    template <typename Receiver, typename Class, typename Method>
    Callback(Receiver* receiver, Method Class::*method)
        : m_Id(receiver, method), m_Function([receiver, method](Args... args) { (receiver->*method)(args...); }) {
        if constexpr (std::is_base_of_v<Trackable, Receiver>) {
            m_Owner.emplace(receiver);
        }
    }

    const CallbackId& Id() const { return m_Id; }
    bool IsOrphaned() const { return m_Owner && !*m_Owner; }

    void operator()(Args... args) const {
        if (!IsOrphaned()) {
            m_Function(args...);
        }
    }

private:
    CallbackId m_Id;
    std::function<void(Args...)> m_Function;
    std::optional<Handle<const Trackable>> m_Owner;
};

} // namespace Orvanel
