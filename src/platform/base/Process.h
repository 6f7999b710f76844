#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Orvanel {

/// Owns everything that lives from launch to quit: singletons, static lists, the random source. Destroying it and
/// making another is a restart of the game. One exists at a time; the Engine holds it.
class Process final {
public:
    Process();
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    static Process& Current();

    /// The process's one T, made on first use. States are destroyed in the reverse order of their making.
    template <typename T>
    T& State() {
        static const std::size_t slot = NewSlot();
        if (slot >= m_States.size() || !m_States[slot]) {
            Store(slot, std::make_shared<T>());
        }
        return *static_cast<T*>(m_States[slot].get());
    }

private:
    static std::size_t NewSlot();
    void Store(std::size_t slot, std::shared_ptr<void> state);

    std::vector<std::shared_ptr<void>> m_States;
    std::vector<std::size_t> m_Order;
};

/// Use this where a mutable static would go.
template <typename T>
T& ProcessState() {
    return Process::Current().State<T>();
}

} // namespace Orvanel
