/*
 * Brings up the analytics and crash-reporting backend and then forwards ad revenue to it. The
 * constructor starts a dependency check, and only the status Available leads on to
 * InitializeBackend. That step stores the app pointer, which IsInitialized tests and SetUserID
 * depends on, and subscribes to the ad impressions, so no impression is reported from here before
 * it has run.
 */
#include "core/analytics/AnalyticsBackendManager.h"

#include "platform/base/Log.h"
#include "platform/base/Process.h"
#include "platform/services/Services.h"

namespace Orvanel {

AnalyticsBackendManager::AnalyticsBackendManager() {
    // The callback holds a bare `this`, so the object must still exist when the status comes in.
    Services::Get().Backend->CheckAndFixDependencies([this](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
            InitializeBackend();
        } else {
            Log::Error("Could not resolve all of the analytics backend's dependencies: {}", ToString(status));
        }
    });
}

AnalyticsBackendManager& AnalyticsBackendManager::Instance() {
    return ProcessState<AnalyticsBackendManager>();
}

void AnalyticsBackendManager::InitializeBackend() {
    const Services& services = Services::Get();
    m_BackendApp = &services.Backend->DefaultApp();
    services.Ads->ImpressionTracked.Subscribe(this, &AnalyticsBackendManager::OnImpressionTrackedEvent);
    services.Backend->SetCollectionEnabled(true);
}

void AnalyticsBackendManager::SetUserID(std::string_view id) const {
    if (IsInitialized()) {
        Services::Get().Backend->SetCrashReporterUserId(id);
        Services::Get().Backend->SetUserId(id);
    }
}

void AnalyticsBackendManager::OnImpressionTrackedEvent(const ImpressionData& impression) {
    // The list below dereferences the revenue, so an impression without one has to leave here. A
    // revenue of 0 counts as present and is sent.
    if (!impression.Revenue) {
        return;
    }
    const AnalyticsParameters parameters = {
        {"ad_platform", Services::Get().Ads->PlatformName()},
        {"ad_source", impression.AdNetwork},
        {"ad_unit_name", impression.AdUnit},
        {"ad_format", impression.InstanceName},
        {"value", *impression.Revenue},
        {"currency", "USD"},
        {"precision", impression.Precision},
    };
    // One parameter list serves two events, so a change to it alters both.
    Services::Get().Backend->LogEvent("ad_impression", parameters);
    Services::Get().Backend->LogEvent("custom_ad_impression", parameters);
}

} // namespace Orvanel
