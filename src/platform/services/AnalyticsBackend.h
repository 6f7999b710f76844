#pragma once

#include "platform/services/AnalyticsParameter.h"

#include <functional>
#include <string_view>

namespace Orvanel {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

constexpr std::string_view ToString(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableOther: break;
    }
    return "UnavailableOther";
}

/// The application as the analytics backend knows it.
struct BackendApp {
    std::string Name;
};

/// The analytics and crash-reporting backend.
class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;

    /// The continuation runs on the main thread; it may run before this call returns.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) = 0;
    virtual const BackendApp& DefaultApp() const = 0;
    /// Events are dropped until collection is enabled.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetCrashReporterUserId(std::string_view id) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters = {}) = 0;
};

} // namespace Orvanel
