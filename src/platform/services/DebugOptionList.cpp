/*
 * Keeps options in a list and range overrides in a separate map by name, so an override can
 * precede its option and survives the option's replacement. Write looks up the range in force
 * before it calls the option.
 */
#include "platform/services/DebugOptionList.h"

#include "platform/base/Numbers.h"

#include <algorithm>

namespace Orvanel {

void DebugOptionList::Add(DebugOption option) {
    const auto existing = std::ranges::find(m_Options, option.Name, &DebugOption::Name);
    // Replacing in place keeps the option's position in the console.
    if (existing != m_Options.end()) {
        *existing = std::move(option);
    } else {
        m_Options.push_back(std::move(option));
    }
}

void DebugOptionList::SetRange(const std::string& name, double min, double max) {
    m_Ranges[name] = {min, max};
}

const DebugOption* DebugOptionList::Find(const std::string& name) const {
    const auto found = std::ranges::find(m_Options, name, &DebugOption::Name);
    return found == m_Options.end() ? nullptr : &*found;
}

std::optional<DebugOption::Bounds> DebugOptionList::RangeOf(const DebugOption& option) const {
    const auto registered = m_Ranges.find(option.Name);
    return registered == m_Ranges.end() ? option.Range : registered->second;
}

void DebugOptionList::Write(const DebugOption& option, int value) const {
    if (const auto range = RangeOf(option)) {
        // With a range of 1 to 5, 9 becomes 5 and -2 becomes 1. The minimum is applied last, so it
        // wins if the bounds are reversed.
        value = Truncate(std::max(range->Min, std::min<double>(value, range->Max)));
    }
    option.Write(value);
}

} // namespace Orvanel
