#pragma once

#include "platform/services/AnalyticsParameter.h"
#include "platform/services/OpenFile.h"

#include <optional>
#include <string_view>

namespace Orvanel {

/// The file in which the four local analytics receivers record their events, a JSON object a line. When it is full it
/// becomes `<path>.1`, in place of the one before. An event that cannot be written is lost; play goes on.
class AnalyticsJournal final {
public:
    static constexpr std::size_t DefaultSizeLimit = 8 << 20;

    explicit AnalyticsJournal(std::string path, std::size_t sizeLimit = DefaultSizeLimit);

    void Record(std::string_view service, std::string_view name, const AnalyticsParameters& parameters);

private:
    void Append(const std::string& line);
    void Open();

    std::string m_Path;
    std::size_t m_SizeLimit;
    std::optional<OpenFile> m_File;
    bool m_Failing = false;
};

} // namespace Orvanel
