/*
 * Turns each event into one line of JSON and appends it to a file that is opened at the first
 * event. Record builds the line and absorbs system errors, while Append opens the file and rotates
 * it when the line would pass the limit.
 */
#include "platform/services/local/AnalyticsJournal.h"

#include "platform/base/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include <fcntl.h>

namespace Orvanel {

using Json = nlohmann::ordered_json;

AnalyticsJournal::AnalyticsJournal(std::string path, std::size_t sizeLimit)
    : m_Path(std::move(path)), m_SizeLimit(sizeLimit) {}

void AnalyticsJournal::Record(std::string_view service, std::string_view name, const AnalyticsParameters& parameters) {
    Json params = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // A name given twice keeps its first position and takes the last value.
        std::visit([&](const auto& value) { params[parameter.Name] = value; }, parameter.Value);
    }
    const Json event = {{"service", service}, {"name", name}, {"params", std::move(params)}};

    try {
        // Without the replace handler, text that is not valid UTF-8 would make `dump` throw an
        // exception that the catch below does not take.
        Append(event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
        m_Failing = false;
    } catch (const std::system_error& failure) {
        // Dropping the file makes the next event open it afresh. A run of failures is logged once,
        // and a success arms the warning again.
        m_File.reset();
        if (!std::exchange(m_Failing, true)) {
            Log::Warning("Cannot record analytics in {}: {}", m_Path, failure.code().message());
        }
    }
}

void AnalyticsJournal::Append(const std::string& line) {
    if (!m_File) {
        Open();
    }
    if (m_File->Size() + line.size() > m_SizeLimit) {
        // The open file follows the rename, so it must be opened again or the lines would go on
        // into `.1`.
        std::filesystem::rename(m_Path, m_Path + ".1");
        Open();
    }
    m_File->Append(std::as_bytes(std::span(line)));
}

void AnalyticsJournal::Open() {
    m_File.emplace(m_Path, O_WRONLY | O_CREAT | O_APPEND);
}

} // namespace Orvanel
