#pragma once

#include "platform/base/Event.h"
#include "platform/services/AnalyticsParameter.h"

#include <string_view>

namespace Orvanel {

/// The remote values. Each read gives the fallback when the key is absent or its value is not of the kind asked for.
class RemoteConfiguration {
public:
    virtual ~RemoteConfiguration() = default;

    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    /// A number that is not finite counts as absent.
    virtual float GetFloat(std::string_view key, float fallback) const = 0;
};

/// The publisher's service: remote configuration, analytics and the player's id.
class PublisherService {
public:
    virtual ~PublisherService() = default;

    /// Raised whenever a configuration has arrived.
    Event<> ConfigurationLoaded;

    /// Whether the service's core object exists.
    virtual bool IsAlive() const = 0;
    /// Null while the service has none to hand out.
    virtual const RemoteConfiguration* Configuration() const = 0;
    virtual std::string UserId() const = 0;

    virtual void SendEvent(std::string_view name, int level, const AnalyticsParameters& parameters = {}) = 0;
    virtual void SendTransaction(std::string_view type, int level, std::int64_t amount, std::int64_t finalBalance,
                                 std::string_view source) = 0;
    virtual void LevelStarted(int level, const AnalyticsParameters& parameters = {}) = 0;
    virtual void LevelCompleted(int level, const AnalyticsParameters& parameters = {}) = 0;
    virtual void LevelFailed(int level, const AnalyticsParameters& parameters = {}) = 0;
};

} // namespace Orvanel
