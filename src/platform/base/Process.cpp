/*
 * Holds the one running Process and its states, which are found by slot and destroyed newest
 * first.
 */
#include "platform/base/Process.h"

#include <stdexcept>

namespace Orvanel {
namespace {

Process* current = nullptr;

} // namespace

Process::Process() {
    if (current) {
        throw std::logic_error("The game is already running in this process.");
    }
    current = this;
}

Process::~Process() {
    while (!m_Order.empty()) {
        // Taken out first: the state's destructor may still use the older states.
        const std::shared_ptr<void> state = std::move(m_States[m_Order.back()]);
        m_Order.pop_back();
    }
    // Cleared last, so that the destructors of the states can still reach Current.
    current = nullptr;
}

Process& Process::Current() {
    if (!current) {
        throw std::logic_error("The game is not running.");
    }
    return *current;
}

// The count runs on across restarts, since each type keeps its slot for the life of the program.
std::size_t Process::NewSlot() {
    static std::size_t count = 0;
    return count++;
}

void Process::Store(std::size_t slot, std::shared_ptr<void> state) {
    if (slot >= m_States.size()) {
        m_States.resize(slot + 1);
    }
    m_States[slot] = std::move(state);
    // A state that another one's constructor asks for is stored earlier, and so destroyed later.
    m_Order.push_back(slot);
}

} // namespace Orvanel
