#pragma once

#include "platform/base/Event.h"

#include <optional>
#include <string>
#include <string_view>

namespace Orvanel {

enum class RewardedVideoResult { Failed, Skipped, Finished };

/// What the mediation tells about an ad that it has shown.
struct ImpressionData {
    std::string AdNetwork;
    std::string AdUnit;
    std::string InstanceName;
    std::optional<double> Revenue;
    std::string Precision;
};

/// The source of rewarded videos. Any operation may throw.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    /// Raised some frames after `Init`.
    Event<> Initialized;
    /// Raised once for each request that did not throw, on a later frame.
    Event<RewardedVideoResult> RewardedVideoEnded;
    Event<const ImpressionData&> ImpressionTracked;

    virtual std::string PlatformName() const = 0;
    virtual void Init(std::string_view applicationKey) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    /// Delivers the notifications that are due. The host calls it before every frame, with the real time passed.
    virtual void Update(float seconds) = 0;
};

} // namespace Orvanel
