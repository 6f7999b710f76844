/*
 * Connects the game's rewarded videos to the ad mediation. Play remembers the reason and asks for
 * a video; the mediation later raises an event, and OnRewardResult grants or withholds by the
 * remembered reason and reports the outcome. Connect has to run before the first request, or its
 * result reaches nobody.
 */
#include "core/RewardedVideos.h"

#include "core/GrantReward.h"
#include "core/analytics/Analytics.h"
#include "core/analytics/AnalyticsBackendManager.h"
#include "platform/base/Log.h"
#include "platform/services/Services.h"

namespace Orvanel {

void RewardedVideos::Connect() {
    AdMediation& ads = *Services::Get().Ads;
    ads.Initialized.Subscribe(this, &RewardedVideos::OnKestruneAdsInitialized);
    ads.RewardedVideoEnded.Subscribe(this, &RewardedVideos::OnRewardResult);
}

bool RewardedVideos::Poll() {
    try {
        const AdMediation& ads = *Services::Get().Ads;
        // Leaves the last known availability as it was.
        if (!ads.IsInitialized()) {
            return false;
        }
        m_RewardedReady = ads.IsRewardedVideoAvailable();
    } catch (const std::exception&) {
        // Play goes on with the last answer.
    }
    return true;
}

void RewardedVideos::Play(RewardReason reason) {
    // Stored before the request, because the result handler reads it whenever the result comes,
    // even during the call below.
    m_RewardReason = reason;
    try {
        Services::Get().Ads->ShowRewardedVideo();
    } catch (const std::exception&) {
        // A request that throws is treated like a failed video, and no impression is reported for
        // it.
        Analytics::Instance()->SendRewardedFailed(reason);
        WithholdReward(reason);
        return;
    }
    Log::Info("ShowRewarded");
    Analytics::Instance()->SendRewardedShown(ToString(reason));
}

void RewardedVideos::OnRewardResult(RewardedVideoResult result) {
    switch (result) {
    case RewardedVideoResult::Failed:
        Analytics::Instance()->SendRewardedFailed(m_RewardReason);
        WithholdReward(m_RewardReason);
        break;
    case RewardedVideoResult::Skipped:
        Analytics::Instance()->SendRewardedSkipped(m_RewardReason);
        WithholdReward(m_RewardReason);
        break;
    case RewardedVideoResult::Finished:
        // The grant comes first: SendRewardedGiven saves the registry, which then includes
        // whatever the grant wrote there.
        GrantReward(m_RewardReason);
        Analytics::Instance()->SendRewardedGiven(m_RewardReason);
        break;
    }
}

void RewardedVideos::OnKestruneAdsInitialized() {
    // Gives the analytics backend the publisher's user id, so that both know the player by the
    // same one.
    if (const PublisherService& publisher = *Services::Get().Publisher; publisher.IsAlive()) {
        AnalyticsBackendManager::Instance().SetUserID(publisher.UserId());
    }
}

} // namespace Orvanel
