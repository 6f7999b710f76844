#pragma once

#include "platform/services/Attribution.h"
#include "platform/services/local/AnalyticsJournal.h"

#include <memory>

namespace Orvanel {

/// The attribution service on this machine: an event is recorded under its token.
class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(std::shared_ptr<AnalyticsJournal> journal) : m_Journal(std::move(journal)) {}

    void TrackEvent(std::string_view token) override { m_Journal->Record("attribution", token, {}); }

private:
    std::shared_ptr<AnalyticsJournal> m_Journal;
};

} // namespace Orvanel
