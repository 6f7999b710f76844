#pragma once

#include "platform/base/Callback.h"

#include <algorithm>
#include <vector>

namespace Orvanel {

/// A multicast notification. A raise calls, in subscription order, the listeners that were subscribed when it began,
/// whatever they subscribe or unsubscribe meanwhile. A destroyed trackable receiver drops out by itself.
template <typename... Args>
class Event final : public Trackable {
public:
    template <typename Receiver, typename Handler>
    void Subscribe(Receiver* receiver, Handler handler) {
        Edit().emplace_back(receiver, handler);
    }

    /// A listener without an identity: it stays until Clear.
    void Subscribe(std::function<void(Args...)> listener) { Edit().emplace_back(std::move(listener)); }

    /// Undoes one Subscribe of the pair, the earliest.
    template <typename Receiver, typename Handler>
    void Unsubscribe(Receiver* receiver, Handler handler) {
        Listeners& listeners = Edit();
        const auto match = std::ranges::find(listeners, CallbackId(receiver, handler), &Callback<Args...>::Id);
        if (match != listeners.end()) {
            listeners.erase(match);
        }
    }

    void Clear() { m_Listeners.reset(); }

    void Raise(Args... args) const {
        if (const std::shared_ptr<const Listeners> listeners = m_Listeners) {
            for (const auto& listener : *listeners) {
                listener(args...);
            }
        }
    }

private:
    using Listeners = std::vector<Callback<Args...>>;

    /// Copies the list on every change, so a raise in progress keeps the one it started with.
    Listeners& Edit() {
        m_Listeners = std::make_shared<Listeners>(m_Listeners ? *m_Listeners : Listeners());
        std::erase_if(*m_Listeners, [](const auto& each) { return each.IsOrphaned(); });
        return *m_Listeners;
    }

    std::shared_ptr<Listeners> m_Listeners;
};

} // namespace Orvanel
