#include "platform/scene/Input.h"
#include "platform/scene/Time.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Orvanel {
namespace {

using testing::ElementsAre;

class VideoStandInTest : public testing::Test {
protected:
    VideoStandInTest() {
        Game.Video("stand-in");
        Game.Wait(1);
        Ads.RewardedVideoEnded.Subscribe([this](RewardedVideoResult result) { Results.push_back(result); });
    }

    TestGame Game;
    AdMediation& Ads = *Services::Get().Ads;
    std::vector<RewardedVideoResult> Results;
};

TEST_F(VideoStandInTest, CountsDownOverAGameThatStandsStill) {
    Game.Press();
    Ads.ShowRewardedVideo();
    Game.Frames(1);
    // Showing the video ends the press begun above, although the test never lets go.
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_EQ(Game.Text("video-countdown"), "5");
    const double frozenAt = Time::Now();

    Game.Wait(4.5);
    EXPECT_EQ(Game.Text("video-countdown"), "1");
    EXPECT_FALSE(Game.CanTap("settings"));
    EXPECT_EQ(Time::Now(), frozenAt);

    Game.Wait(1);
    EXPECT_THAT(Results, ElementsAre(RewardedVideoResult::Finished));
    EXPECT_FALSE(Game.IsShown("video-countdown"));
    // The waits add up to 5.5 s, of which the video takes 5, so game time moves on by 0.5 s.
    EXPECT_NEAR(Time::Now() - frozenAt, 0.5, 0.05);
}

TEST_F(VideoStandInTest, CanBeSkippedAndShownAgain) {
    for (int video = 0; video < 2; ++video) {
        Ads.ShowRewardedVideo();
        Game.Wait(1.5);
        EXPECT_EQ(Game.Text("video-countdown"), "4");
        Game.Tap("video-skip");
        Game.Frames(1);
        EXPECT_FALSE(Game.IsShown("video-skip"));
    }
    // Six seconds outlast a whole countdown, so a skipped video that ran on would report a third
    // result.
    Game.Wait(6);
    EXPECT_THAT(Results, ElementsAre(RewardedVideoResult::Skipped, RewardedVideoResult::Skipped));
}

} // namespace
} // namespace Orvanel
