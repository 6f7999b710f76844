/*
 * Turns lookups that take a default into optionals. Text, Int and Float each pass a default that
 * they then refuse as a value, so a key that yields it ends like one with an unusable value: as an
 * empty optional. The Read methods build on these three and assign only when there is a value, so
 * a field keeps what it held before.
 */
#include "core/config/RemoteValues.h"

#include "platform/base/Strings.h"
#include "platform/services/PublisherService.h"

#include <cmath>

namespace Orvanel {
namespace {

// Must stay below 0, so that the tests in Int and Float refuse it.
constexpr int Absent = -1;

} // namespace

std::optional<std::string> RemoteValues::Text(std::string_view key) const {
    std::string text = m_Service.GetString(key, InvalidString);
    return text.empty() || text == InvalidString ? std::nullopt : std::optional(std::move(text));
}

std::optional<int> RemoteValues::Int(std::string_view key) const {
    const int value = m_Service.GetInt(key, Absent);
    return value >= 0 ? std::optional(value) : std::nullopt;
}

std::optional<float> RemoteValues::Float(std::string_view key) const {
    const float value = m_Service.GetFloat(key, Absent);
    // Positive infinity would pass the comparison alone, so it needs the separate test.
    return std::isfinite(value) && value >= 0 ? std::optional(value) : std::nullopt;
}

void RemoteValues::ReadInt(std::string_view key, std::optional<int>& field) const {
    if (const std::optional<int> value = Int(key)) {
        field = value;
    }
}

void RemoteValues::ReadFloat(std::string_view key, std::optional<float>& field) const {
    if (const std::optional<float> value = Float(key)) {
        field = value;
    }
}

void RemoteValues::ReadDivisor(std::string_view key, std::optional<float>& field) const {
    // An empty optional is never greater than a number, so this one test refuses both a missing
    // value and 0.
    if (const std::optional<float> value = Float(key); value > 0.0f) {
        field = value;
    }
}

void RemoteValues::ReadBool(std::string_view key, std::optional<bool>& field) const {
    if (const std::optional<int> value = Int(key)) {
        field = *value != 0;
    }
}

void RemoteValues::ReadSwitch(std::string_view key, std::optional<bool>& field) const {
    if (const std::optional<float> value = Float(key)) {
        // Read as a float, so 0.5 counts as on.
        field = *value > 0;
    }
}

void RemoteValues::ReadIntList(std::string_view key, std::optional<std::vector<int>>& field, int fallback) const {
    ReadText(key, field, [fallback](std::string_view text) { return ParseInts(text, ',', fallback); });
}

} // namespace Orvanel
