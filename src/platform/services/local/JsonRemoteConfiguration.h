#pragma once

#include "platform/services/PublisherService.h"

#include <map>

namespace Orvanel {

/// A remote configuration given as a flat JSON object of numbers and texts. Like a served one it holds every value as
/// text, so `5` and `"5"` read alike; an object counts as its JSON text.
class JsonRemoteConfiguration final : public RemoteConfiguration {
public:
    /// A file that is unreadable or malformed is logged and gives no values.
    static JsonRemoteConfiguration FromFile(const std::string& path);

    JsonRemoteConfiguration() = default;
    /// Throws unless the text is a JSON object.
    explicit JsonRemoteConfiguration(std::string_view json);

    std::string GetString(std::string_view key, std::string_view fallback) const override;
    int GetInt(std::string_view key, int fallback) const override;
    float GetFloat(std::string_view key, float fallback) const override;

private:
    std::map<std::string, std::string, std::less<>> m_Values;
};

} // namespace Orvanel
