/*
 * Runs the local ad mediation frame by frame and collects what it reports through its signals.
 * ShowRewardedVideo only makes the request; the outcome arrives in a later Update, as one result
 * for each request. A mode set beforehand fixes that outcome, and without one a video plays for
 * about five seconds and can be skipped.
 */
#include "platform/services/local/LocalAdMediation.h"

#include <gmock/gmock.h>

namespace Orvanel {
namespace {

using enum RewardedVideoResult;
using testing::ElementsAre;

class LocalAdMediationTest : public testing::Test {
protected:
    LocalAdMediationTest() {
        Ads.RewardedVideoEnded.Subscribe([this](RewardedVideoResult result) { Results.push_back(result); });
        Ads.ImpressionTracked.Subscribe([this](const ImpressionData&) { ++Impressions; });
        Ads.Init("key");
        // Half a second of updates between Init and the first request of a test.
        RunFrames(30);
    }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Ads.Update(1.0f / 60);
        }
    }

    LocalAdMediation Ads;
    std::vector<RewardedVideoResult> Results;
    int Impressions = 0;
};

TEST_F(LocalAdMediationTest, ASetResultComesOnceOnTheNextFrameWithAnImpressionIfShown) {
    const std::tuple<const char*, RewardedVideoResult, int> cases[] = {
        {"finished", Finished, 1}, {"skipped", Skipped, 1}, {"failed", Failed, 0}, {"unavailable", Failed, 0}};
    for (const auto& [mode, result, impressions] : cases) {
        SCOPED_TRACE(mode);
        Results.clear();
        Impressions = 0;
        Ads.SetMode(ParseVideoMode(mode).value());
        EXPECT_EQ(Ads.IsRewardedVideoAvailable(), mode != std::string_view("unavailable"));

        Ads.ShowRewardedVideo();
        EXPECT_TRUE(Results.empty());
        EXPECT_FALSE(Ads.IsPlaying());
        RunFrames(1);
        EXPECT_THAT(Results, ElementsAre(result));
        // More than six seconds, long enough for a second result to turn up if there were one.
        RunFrames(400);
        EXPECT_EQ(Results.size(), 1u);
        EXPECT_EQ(Impressions, impressions);
    }
}

TEST_F(LocalAdMediationTest, EveryRequestOfTheStandInGetsOneResult) {
    Ads.ShowRewardedVideo();
    // 295 frames are about 4.9 seconds, so the first video is still playing and the second request
    // fails at once or soon after. Ten more frames pass the five seconds and finish the first,
    // which leaves the Skip nothing to end.
    RunFrames(295);
    Ads.ShowRewardedVideo();
    RunFrames(10);
    Ads.Skip();
    EXPECT_THAT(Results, ElementsAre(Failed, Finished));

    Ads.ShowRewardedVideo();
    Ads.Skip();
    Ads.Skip();
    RunFrames(400);
    EXPECT_THAT(Results, ElementsAre(Failed, Finished, Skipped));
}

} // namespace
} // namespace Orvanel
