#pragma once

#include "platform/base/Handle.h"

#include <string_view>

namespace Orvanel {

struct BackendApp;
struct ImpressionData;

/// Starts the analytics and crash-reporting backend when it is first used, and reports ad impressions to it.
class AnalyticsBackendManager final : public Trackable {
public:
    AnalyticsBackendManager();
    static AnalyticsBackendManager& Instance();
    /// Does nothing: asking for the instance is what starts it.
    void Init() {}

    /// Stays false for the run when the backend's dependencies are missing.
    bool IsInitialized() const { return m_BackendApp != nullptr; }
    /// Ignored, and not kept, before the backend has started.
    void SetUserID(std::string_view id) const;

private:
    void InitializeBackend();
    void OnImpressionTrackedEvent(const ImpressionData& impression);

    const BackendApp* m_BackendApp = nullptr;
};

} // namespace Orvanel
