/*
 * Writes analytics events to the shared journal under the service name "backend" while collection
 * is switched on. The two user ids are only kept for reading back, and are not added to the
 * events.
 */
#pragma once

#include "platform/services/AnalyticsBackend.h"
#include "platform/services/local/AnalyticsJournal.h"

#include <memory>

namespace Orvanel {

/// The analytics backend on this machine. It depends on nothing, so it is ready at once and misses no report.
class LocalAnalyticsBackend final : public AnalyticsBackend {
public:
    explicit LocalAnalyticsBackend(std::shared_ptr<AnalyticsJournal> journal) : m_Journal(std::move(journal)) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override {
        // The continuation runs before this call returns, so the caller must have ready whatever
        // it uses.
        continuation(DependencyStatus::Available);
    }
    const BackendApp& DefaultApp() const override { return m_App; }
    void SetCollectionEnabled(bool enabled) override { m_Collecting = enabled; }

    const std::string& UserId() const { return m_UserId; }
    void SetUserId(std::string_view id) override { m_UserId = id; }
    const std::string& CrashReporterUserId() const { return m_CrashReporterUserId; }
    void SetCrashReporterUserId(std::string_view id) override { m_CrashReporterUserId = id; }

    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        // An event logged while collection is off is dropped, not held back until it is switched
        // on.
        if (m_Collecting) {
            m_Journal->Record("backend", name, parameters);
        }
    }

private:
    std::shared_ptr<AnalyticsJournal> m_Journal;
    BackendApp m_App{"local"};
    std::string m_UserId;
    std::string m_CrashReporterUserId;
    // Collection starts switched off, so SetCollectionEnabled must be called before the first
    // event that is to be recorded.
    bool m_Collecting = false;
};

} // namespace Orvanel
