/*
 * Reads a JSON object into a map from key to text, which the getters parse again at each read. The
 * constructor first replaces numbers too large for the parser, then parses with a limit on depth,
 * then turns each value into text with TextOf. It throws on a bad document, and FromFile turns
 * that, like a failed read, into an empty configuration.
 */
#include "platform/services/local/JsonRemoteConfiguration.h"

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/services/OpenFile.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

#include <fcntl.h>

namespace Orvanel {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t LargestFile = 4 << 20;
/// Writing a nested value out recurses, so its depth must be bounded.
constexpr int DeepestNesting = 32;

/// The parser refuses a whole document for one number beyond a double, such as 1e999. As null it costs only its key.
std::string WithoutOverflows(std::string_view json) {
    std::string result;
    bool inText = false;
    for (std::size_t at = 0, length; at < json.size(); at += length) {
        // An escape is taken as two characters, so the quote in `\"` does not end the text. Digits
        // inside a text are left alone.
        length = inText && json[at] == '\\' ? 2 : 1;
        inText ^= json[at] == '"';
        if (!inText && (json[at] == '-' || (json[at] >= '0' && json[at] <= '9'))) {
            double number;
            const auto [end, error] = std::from_chars(json.data() + at, json.data() + json.size(), number);
            // A lone `-` parses as nothing and gives a length of 0. The minimum of 1 keeps the
            // loop moving, and the parser then judges the character.
            length = std::max<std::size_t>(1, end - (json.data() + at));
            if (error == std::errc::result_out_of_range) {
                // `{"a":-1e999,"b":2}` becomes `{"a":null,"b":2}`: the sign goes with the number,
                // and only `a` is lost.
                result += "null";
                continue;
            }
        }
        result += json.substr(at, length);
    }
    return result;
}

std::optional<std::string> TextOf(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number_float()) {
        // JSON has one kind of number: 1e5 and 100000.0 are the integer 100000.
        const double number = value.get<double>();
        // A fraction fails the comparison and is written out below: 2.5 truncates to 2, which
        // differs, so the text is `2.5`.
        if (const int whole = Truncate(number); whole == number) {
            return std::to_string(whole);
        }
    }
    // Integers and objects end up here. Booleans, nulls and arrays have no text, so the
    // constructor leaves their keys out.
    if (value.is_number() || value.is_object()) {
        return value.dump();
    }
    return std::nullopt;
}

} // namespace

JsonRemoteConfiguration JsonRemoteConfiguration::FromFile(const std::string& path) {
    try {
        return JsonRemoteConfiguration(OpenFile(path, O_RDONLY).ReadAll(LargestFile));
    } catch (const std::exception& failure) {
        // The catch takes any standard exception, so errors from reading, from parsing and from
        // the constructor's own check end alike.
        Log::Error("Cannot use the remote configuration {}, so the built-in defaults apply: {}", path, failure.what());
        return {};
    }
}

JsonRemoteConfiguration::JsonRemoteConfiguration(std::string_view json) {
    // What lies deeper is discarded during parsing, so `dump` in TextOf never meets it.
    const auto keepShallow = [](int depth, Json::parse_event_t, const Json&) { return depth <= DeepestNesting; };
    const Json document = Json::parse(WithoutOverflows(json), keepShallow);
    if (!document.is_object()) {
        throw std::runtime_error("it is not a JSON object");
    }

    for (const auto& [key, value] : document.items()) {
        if (auto text = TextOf(value)) {
            m_Values[key] = std::move(*text);
        } else {
            Log::Warning("The remote value \"{}\" is neither a number nor a text, and counts as absent.", key);
        }
    }
}

std::string JsonRemoteConfiguration::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? std::string(fallback) : found->second;
}

int JsonRemoteConfiguration::GetInt(std::string_view key, int fallback) const {
    return ParseInt(GetString(key, "")).value_or(fallback);
}

float JsonRemoteConfiguration::GetFloat(std::string_view key, float fallback) const {
    const std::optional<float> number = ParseFloat(GetString(key, ""));
    // A number sent as text has not passed through WithoutOverflows as a number, so the check for
    // infinity and NaN is needed here too.
    return number && std::isfinite(*number) ? *number : fallback;
}

} // namespace Orvanel
