/*
 * Imitates a network for rewarded videos, driven by Update. Init starts a countdown in frames, and
 * ShowRewardedVideo either queues a result or starts a countdown in seconds. Results are queued
 * and raised from Update, so neither ShowRewardedVideo nor Skip calls a handler before it returns.
 */
#include "platform/services/local/LocalAdMediation.h"

#include <utility>

namespace Orvanel {
namespace {

/// Long enough for the scene after the one that calls `Init` to have subscribed to `Initialized`.
constexpr int StartUpFrames = 10;

} // namespace

std::optional<VideoMode> ParseVideoMode(std::string_view name) {
    constexpr std::pair<std::string_view, VideoMode> Modes[] = {{"stand-in", VideoMode::StandIn},
                                                                {"finished", VideoMode::Finished},
                                                                {"skipped", VideoMode::Skipped},
                                                                {"failed", VideoMode::Failed},
                                                                {"unavailable", VideoMode::Unavailable}};
    for (const auto& [modeName, mode] : Modes) {
        if (modeName == name) {
            return mode;
        }
    }
    return std::nullopt;
}

void LocalAdMediation::Init(std::string_view) {
    // A repeated call neither restarts the countdown nor makes `Initialized` be raised twice.
    if (!m_Initialized && m_FramesUntilInitialized == 0) {
        m_FramesUntilInitialized = StartUpFrames;
    }
}

bool LocalAdMediation::IsRewardedVideoAvailable() const {
    return m_Initialized && m_Mode != VideoMode::Unavailable;
}

void LocalAdMediation::ShowRewardedVideo() {
    // In the Failed mode a video still counts as available, and only showing it fails. A request
    // during a video queues a failure and leaves the running countdown alone.
    if (!IsRewardedVideoAvailable() || IsPlaying() || m_Mode == VideoMode::Failed) {
        m_Results.push_back(RewardedVideoResult::Failed);
    } else if (m_Mode == VideoMode::Skipped) {
        m_Results.push_back(RewardedVideoResult::Skipped);
    } else if (m_Mode == VideoMode::Finished) {
        m_Results.push_back(RewardedVideoResult::Finished);
    } else {
        m_SecondsLeft = VideoSeconds;
    }
}

void LocalAdMediation::Update(float seconds) {
    // The count stops at 0, so this happens once: in the tenth Update after Init.
    if (m_FramesUntilInitialized > 0 && --m_FramesUntilInitialized == 0) {
        m_Initialized = true;
        Initialized.Raise();
    }
    // This comes before the delivery below, so a video that runs out is reported in the same
    // Update.
    if (m_SecondsLeft && (*m_SecondsLeft -= seconds) <= 0.0f) {
        EndPlaying(RewardedVideoResult::Finished);
    }
    // The queue is emptied before any handler runs. A handler may thus ask for another video: a
    // result that it queues goes into the new list and waits for the next Update.
    for (const RewardedVideoResult result : std::exchange(m_Results, {})) {
        Deliver(result);
    }
}

void LocalAdMediation::Skip() {
    if (IsPlaying()) {
        EndPlaying(RewardedVideoResult::Skipped);
    }
}

void LocalAdMediation::EndPlaying(RewardedVideoResult result) {
    // The video counts as over from here on, even before its result is delivered, so another can
    // be started.
    m_SecondsLeft.reset();
    m_Results.push_back(result);
}

void LocalAdMediation::Deliver(RewardedVideoResult result) {
    // A skipped video counts as an impression too, a failed one does not. The impression is raised
    // before the end of the video.
    if (result != RewardedVideoResult::Failed) {
        ImpressionTracked.Raise({.AdNetwork = "stand-in",
                                 .AdUnit = "rewarded_video",
                                 .InstanceName = "default",
                                 .Revenue = 0.0,
                                 .Precision = "exact"});
    }
    RewardedVideoEnded.Raise(result);
}

} // namespace Orvanel
