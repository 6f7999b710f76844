#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Orvanel {

class RemoteConfiguration;

/// The kinds of read that Config makes on the service. Each leaves its field alone unless the key holds a usable
/// value: a text that is not empty, a finite number that is not negative.
class RemoteValues final {
public:
    static constexpr std::string_view InvalidString = "_Invalid_";

    explicit RemoteValues(const RemoteConfiguration& service) : m_Service(service) {}

    std::optional<std::string> Text(std::string_view key) const;

    template <typename Field, typename Parser>
    void ReadText(std::string_view key, Field& field, Parser parse) const {
        if (const std::optional<std::string> text = Text(key)) {
            field = parse(*text);
        }
    }

    void ReadInt(std::string_view key, std::optional<int>& field) const;
    void ReadFloat(std::string_view key, std::optional<float>& field) const;
    /// A float that must be above 0.
    void ReadDivisor(std::string_view key, std::optional<float>& field) const;
    /// From an integer, or for a switch from a float: 0 is off.
    void ReadBool(std::string_view key, std::optional<bool>& field) const;
    void ReadSwitch(std::string_view key, std::optional<bool>& field) const;
    /// An entry that is not an integer becomes the fallback.
    void ReadIntList(std::string_view key, std::optional<std::vector<int>>& field, int fallback) const;

private:
    std::optional<int> Int(std::string_view key) const;
    std::optional<float> Float(std::string_view key) const;

    const RemoteConfiguration& m_Service;
};

} // namespace Orvanel
