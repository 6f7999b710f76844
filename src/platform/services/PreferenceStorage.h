#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Orvanel {

/// A value as it is saved. `std::monostate` stands for one that the game never writes (a blob, a null).
using PreferenceValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
/// The new value of each changed key; none for a deleted key.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

/// Where the preference store keeps its values between runs.
class PreferenceStorage {
public:
    virtual ~PreferenceStorage() = default;

    virtual PreferenceValues Load() = 0;
    /// Saves all of the changes durably, or none of them and throws.
    virtual void Commit(const PreferenceChanges& changes) = 0;
};

} // namespace Orvanel
