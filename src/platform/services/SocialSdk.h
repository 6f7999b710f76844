#pragma once

#include "platform/services/AnalyticsParameter.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Orvanel {

/// A social network's app events.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// `onInitComplete` may run before this call returns.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> value = std::nullopt,
                             const AnalyticsParameters& parameters = {}) = 0;
};

} // namespace Orvanel
