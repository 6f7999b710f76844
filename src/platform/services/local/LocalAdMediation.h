#pragma once

#include "platform/services/AdMediation.h"

#include <vector>

namespace Orvanel {

/// How the local rewarded videos end: as the player decides on the stand-in screen, or at once in a given way.
enum class VideoMode { StandIn, Finished, Skipped, Failed, Unavailable };

/// "stand-in", "finished", "skipped", "failed" or "unavailable".
std::optional<VideoMode> ParseVideoMode(std::string_view name);

/// Rewarded videos without an ad network: a stand-in that counts down and can be skipped. Whoever shows the stand-in
/// follows `IsPlaying`.
class LocalAdMediation final : public AdMediation {
public:
    static constexpr float VideoSeconds = 5.0f;

    std::string PlatformName() const override { return "local"; }
    void Init(std::string_view applicationKey) override;
    bool IsInitialized() const override { return m_Initialized; }
    bool IsRewardedVideoAvailable() const override;
    /// A request while no video is available, or while one plays, ends as failed.
    void ShowRewardedVideo() override;
    void Update(float seconds) override;

    void SetMode(VideoMode mode) { m_Mode = mode; }

    bool IsPlaying() const { return m_SecondsLeft.has_value(); }
    float SecondsLeft() const { return m_SecondsLeft.value_or(0.0f); }
    void Skip();

private:
    void EndPlaying(RewardedVideoResult result);
    void Deliver(RewardedVideoResult result);

    VideoMode m_Mode = VideoMode::StandIn;
    bool m_Initialized = false;
    int m_FramesUntilInitialized = 0;
    std::optional<float> m_SecondsLeft;
    std::vector<RewardedVideoResult> m_Results;
};

} // namespace Orvanel
