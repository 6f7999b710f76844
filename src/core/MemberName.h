#pragma once

#include <initializer_list>
#include <string_view>

namespace Orvanel {

/// The name of a member of an enumeration that counts from 0. These names go into file names and reports.
template <typename Enum>
constexpr std::string_view MemberName(Enum value, std::initializer_list<std::string_view> names) {
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names.begin()[index] : "Unknown";
}

/// A member's position in the tables that its enumeration indexes.
template <typename Enum>
constexpr int IndexOf(Enum value) {
    return static_cast<int>(value);
}

} // namespace Orvanel
