#pragma once

#include "core/RewardReason.h"
#include "platform/base/Handle.h"

namespace Orvanel {

enum class RewardedVideoResult;

/// The game manager's side of the ad mediation: whether a video is available, asking for one, and its result. A request
/// and its result are not paired: a result is taken for the last reason that was asked for.
class RewardedVideos final : public Trackable {
public:
    /// Starts listening to the mediation.
    void Connect();
    /// Asks whether a video is available. False while the mediation has not started.
    bool Poll();
    /// As of the last poll.
    bool IsAvailable() const { return m_RewardedReady; }
    void Play(RewardReason reason);

private:
    void OnRewardResult(RewardedVideoResult result);
    void OnKestruneAdsInitialized();

    RewardReason m_RewardReason = RewardReason::None;
    bool m_RewardedReady = false;
};

} // namespace Orvanel
