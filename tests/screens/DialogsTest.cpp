/*
 * Drives the settings, the rating prompt and the tutorial by tapping controls, then checks saved
 * keys, sent events and opened links. The Rating fixture starts each of its tests with the prompt
 * already on screen. Restart carries the saved state into a new launch, which is how the settings
 * and the tutorial are checked for persistence.
 */
#include "core/GameManager.h"
#include "core/Registry.h"
#include "screens/rating/RateusManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "support/Recorders.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Orvanel {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(Settings, TheSwitchesHoldFromTheFirstFrameOfTheNextLaunch) {
    TestGame game;
    game.Tap("settings");
    game.Wait(0.5);
    game.Tap("sound");
    game.Tap("vibration");
    game.Restart();
    // One tap each has turned the sound off and the vibration on. There is no wait after Restart,
    // so a setting applied late would fail here.
    EXPECT_EQ(Services::Get().Audio->Volume(), 0);
    EXPECT_TRUE(Registry::VibrationEnabled());
}

TEST(Settings, ThePrivacyButtonOpensTheShippedPage) {
    std::vector<std::string> opened;
    TestGame game({.Prepare = [&](Services& services) { services.Links = std::make_unique<RecordingLinks>(opened); }});
    game.Tap("settings");
    game.Wait(0.5);
    game.Tap("privacy");
    EXPECT_THAT(opened, ElementsAre(testing::MatchesRegex("file:///.*/assets/privacy.html")));
}

class Rating : public testing::Test {
protected:
    // The prompt is open after this wait, and the tests tap its stars at once.
    Rating() { m_Game.Wait(3.1); }

    long Submissions() const { return std::ranges::count(m_Game.EventNames("publisher"), "rate_us_submitted"); }

    // Declared before m_Game, whose Prepare passes it on: the list exists before the game is built
    // and is destroyed after it.
    std::vector<std::string> m_Opened;
    TestGame m_Game{{.Saved = {{"TimeSpentInAppKey", 3}},
                     .RemoteConfig = R"({"rateUsSeconds": "120,240", "v1.3_popUpEnabled": 0})",
                     .Prepare = [this](Services& services) {
                         services.App = std::make_unique<Application>(BuildSettings{.StoreUrl = "store-page"});
                         services.Links = std::make_unique<RecordingLinks>(m_Opened);
                     }}};
};

TEST_F(Rating, ASecondPressSubmitsAtOnceAndOnlyOnce) {
    EXPECT_FALSE(m_Game.IsInteractable("rate-submit"));
    m_Game.Tap("star-4");
    m_Game.Tap("rate-submit");
    // The first press only starts the thanks. The rating is submitted when the thanks end, within
    // 1.1 s, or at a second press.
    EXPECT_EQ(Submissions(), 0);
    m_Game.Tap("rate-submit");
    EXPECT_EQ(Submissions(), 1);
    m_Game.Wait(130);
    EXPECT_EQ(Submissions(), 1);
    EXPECT_THAT(m_Opened, ElementsAre("store-page"));
    // The next moment is used up without asking again.
    EXPECT_FALSE(m_Game.IsShown("rate-submit"));
    // 240 is the second entry of rateUsSeconds. It is saved as used although no prompt was shown
    // for it.
    EXPECT_EQ(m_Game.SavedInt("LastRateusSecondsKey"), 240);
}

TEST_F(Rating, ACancelDuringTheThanksIsNoRatingAndThePromptComesBack) {
    m_Game.Tap("star-5");
    m_Game.Tap("rate-submit");
    m_Game.Tap("rate-later");
    m_Game.Wait(60);
    EXPECT_EQ(Submissions(), 0);
    EXPECT_THAT(m_Game.EventNames("backend"), Contains("rate_us_later_tapped"));
    // The 240 moment has not come yet. It falls within the next 60 s and brings the prompt back.
    EXPECT_FALSE(m_Game.IsShown("rate-submit"));

    m_Game.Wait(60);
    m_Game.Tap("star-3");
    m_Game.Tap("rate-submit");
    m_Game.Wait(1.1);
    EXPECT_EQ(m_Game.SavedInt("RateusGivenKey"), 1);
    // Covers both ratings: the cancelled five stars and the submitted three opened no page, while
    // four stars opened the store above.
    EXPECT_THAT(m_Opened, ElementsAre());
}

TEST_F(Rating, ARatingIsNotLostWhenTheNextMomentOpensTheScreenDuringTheThanks) {
    m_Game.Tap("star-5");
    m_Game.Tap("rate-submit");
    // Asks for the prompt while the thanks still run. The pending rating must go through, and the
    // prompt must not stay open.
    RateusManager::Instance().CheckRateus(300);
    m_Game.Wait(1.1);
    EXPECT_EQ(Submissions(), 1);
    EXPECT_EQ(m_Game.SavedInt("RateusGivenKey"), 1);
    EXPECT_FALSE(m_Game.IsShown("rate-submit"));
}

TEST(Tutorial, ResumesAtItsStageAndLeavesTheButtonAtItsTrueScale) {
    TestGame game;
    game.Hold(2.1);
    game.Restart();
    EXPECT_FALSE(game.IsShown("tutorial-text"));
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("tutorial-text"); }, 60));
    game.Tap("sell");
    EXPECT_FALSE(game.IsShown("tutorial-text"));

    // The changes come 0.4 s apart and repeat, so that a scale which failed to return to its base
    // would drift past the 1.2 limit.
    for (int change = 0; change < 5; ++change) {
        GameManager::Instance()->UpdateCoinsDiff(1000, true);
        game.Wait(0.4);
    }
    const SceneObject& button = *TutorialManager::Instance()->DrawTypeButton;
    EXPECT_GT(button.LocalScale().x, 1);
    EXPECT_LE(button.LocalScale().x, 1.2f);
    game.Tap("draw-types");
    game.Wait(0.4);
    // Compared exactly: the tap must restore the scale of 1, not leave it somewhere within the
    // pulse.
    EXPECT_EQ(button.LocalScale().x, 1);
    EXPECT_FALSE(game.IsShown("tutorial-text"));
    EXPECT_EQ(game.SavedInt("TutorialFinishedKey"), 1);
}

TEST(Tutorial, AStartOnAnotherMapEndsItForGood) {
    const TestGame game({.Saved = {{"ActiveMapIndexKey", 1}, {"LastOpenedMapIndexKey", 1}}});
    EXPECT_FALSE(game.IsShown("tutorial-text"));
    // Saved during the start itself, since the test runs no frames of its own.
    EXPECT_EQ(game.SavedInt("TutorialFinishedKey"), 1);
}

} // namespace
} // namespace Orvanel
