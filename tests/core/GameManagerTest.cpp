/*
 * Plays the whole game through TestGame and checks what it reports, saves and displays. Saved
 * values, remote settings and replaced services are given at the start, because the game reads
 * them while starting. Most tests then call ClearEvents, so that only the events of the step under
 * test are compared. The event lists are compared in order, since the order between services is
 * part of what is checked.
 */
#include "core/GameManager.h"

#include "core/EventManager.h"
#include "core/Registry.h"
#include "core/analytics/Analytics.h"
#include "core/debug/DebugOptionsCustomization.h"
#include "core/levels/Level.h"
#include "platform/services/local/LocalAnalyticsBackend.h"
#include "support/TestGame.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace Orvanel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Each event as "service name params".
std::vector<std::string> Reports(const TestGame& game) {
    // One list for all services keeps their events interleaved, which separate lists per service
    // would hide.
    std::vector<std::string> lines;
    for (const RecordedEvent& event : game.Events()) {
        lines.push_back(fmt::format("{} {} {}", event.Service, event.Name, event.Params));
    }
    return lines;
}

/// Never starts, and throws when asked for a video.
class BrokenAds final : public AdMediation {
    std::string PlatformName() const override { return "broken"; }
    void Init(std::string_view) override {}
    // Staying false for good keeps the game in its waiting state, which the level clock test
    // relies on.
    bool IsInitialized() const override { return false; }
    // This stops PlayRewardedVideo before it reaches the player, unless SimulatedRewardVideoReady
    // is set.
    bool IsRewardedVideoAvailable() const override { return false; }
    void ShowRewardedVideo() override { throw std::runtime_error("no player"); }
    void Update(float) override {}
};

// Passed as Prepare, so that the game finds these ads in place of the usual ones. Services owns
// them.
void UseBrokenAds(Services& services) {
    services.Ads = std::make_unique<BrokenAds>();
}

// A level lasts 15 seconds here. The first 14 are run and their events dropped, so that the list
// holds just the passage from level 4 to level 5: completion, earnings, then the new start.
TEST(LevelClock, ReportsInOrderAndStepsTheLevelWithoutSavingIt) {
    TestGame game({.Saved = {{"CurrentLevelKey", 4}}});
    game.Wait(14);
    game.ClearEvents();
    game.Wait(1);
    // Only the beginning of the completion events is compared, because the rest of the duration
    // depends on how the frames fall.
    EXPECT_THAT(Reports(game), ElementsAre(StartsWith(R"(publisher level_completed {"level":4,"duration":1)"),
                                           StartsWith(R"(backend level_completed {"level":4,"duration":1)"),
                                           R"(publisher earnings_per_sec {"level":4,"minutes":"1","earnings":"0"})",
                                           R"(publisher level_started {"level":5})", "backend level_started_5 {}",
                                           "social level_started_5 {}", R"(publisher level_started_5 {"level":5})",
                                           R"(backend level_started {"level":5})"));
    // The step to level 5 does not reach the saved value at once, yet it is not lost: after the
    // restart the display shows 5.
    EXPECT_EQ(game.SavedInt("CurrentLevelKey"), 4);
    game.Restart();
    EXPECT_EQ(game.Text("level"), "LEVEL 5");
}

// Without running ads the clock counts 59 of 60 frames, so 15 seconds of level time take 15 * 60 /
// 59, about 15.25 seconds. The level is therefore still 1 after 15.1 seconds and has become 2 by
// 15.4.
TEST(LevelClock, LosesEverySixtiethFrameUntilTheMediationHasStarted) {
    TestGame game({.Prepare = UseBrokenAds});
    game.Wait(15.1);
    EXPECT_EQ(Registry::CurrentLevelNo(), 1);
    game.Wait(0.3);
    EXPECT_EQ(Registry::CurrentLevelNo(), 2);
}

TEST(Reports, MilestonesMinutesAndRetriesAreCounted) {
    TestGame game({.Saved = {{"CurrentLevelKey", 10}, {"TimeSpentInAppKey", 3}}});
    // Starting at level 10 sends a single attribution event.
    EXPECT_EQ(game.Events("attribution").size(), 1u);
    // Just over a minute raises the saved count from 3 to 4, and the new total is reported once,
    // not on every later frame.
    game.Wait(61);
    EXPECT_THAT(game.EventNames("publisher"), Contains("time_spent_4").Times(1));
    EXPECT_EQ(game.SavedInt("TimeSpentInAppKey"), 4);

    // Levels have passed during that minute, and their social events would otherwise come before
    // the two expected below.
    game.ClearEvents();
    GameManager::Instance()->GameOver();
    // After a loss ProgressGame retries the level. It only begins loading here, and play resumes
    // within the next two frames.
    GameManager::Instance()->ProgressGame();
    EXPECT_EQ(GameManager::Instance()->GameState(), GameState::Loading);
    game.Frames(2);
    EXPECT_EQ(GameManager::Instance()->GameState(), GameState::Playing);
    EXPECT_THAT(game.EventNames("social"), ElementsAre("FailLevel", "RetryLevel"));
}

TEST(Coins, AChangeThatTheBalanceCannotTakeDoesNothing) {
    TestGame game({.Saved = {{"CoinCountKey", 400}}});
    GameManager& manager = *GameManager::Instance();
    // Gathers both notifications in one string, so that their order is checked too: the manager's
    // own callback comes before the event channel.
    std::string heard;
    manager.OnCoinUpdated.Subscribe([&heard] { heard += "callback "; });
    EventManager::Hub().UpdateCoinEvent.Subscribe([&heard] { heard += "channel "; });

    // From 400 coins, -401 would fall below zero and MaxInt would overflow the int. Both are
    // refused whole, without clamping and without telling any listener.
    manager.UpdateCoinsDiff(-401, true);
    manager.UpdateCoinsDiff(MaxInt, true);
    EXPECT_EQ(heard, "");
    // Spending the exact balance is allowed, so zero is a valid result.
    manager.UpdateCoinsDiff(-400, true);
    game.Frames(1);
    EXPECT_EQ(heard, "callback channel ");
    EXPECT_EQ(game.SavedInt("CoinCountKey"), 0);
}

TEST(RewardedVideos, AFinishedVideoIsGrantedCountedAndReported) {
    TestGame game;
    game.Wait(1.1);
    game.ClearEvents();
    GameManager::Instance()->PlayRewardedVideo(RewardReason::ButtonAddPen);
    game.Frames(2);
    // The pen count starts at 1 in a new game, so 2 means that exactly one pen was granted.
    EXPECT_EQ(game.SavedInt("PenCountKey"), 2);
    EXPECT_EQ(game.SavedInt("RewardedWatchedCountKey"), 1);
    // Each step is reported twice, once under a name with the reason and once under a general
    // name. The milestone goes to the publisher alone, while the backend gets two further
    // impression events.
    EXPECT_THAT(game.EventNames("publisher"),
                ElementsAre("rw_ButtonAddPen_impression", "rw_ad_impression", "rw_ButtonAddPen_ad_completed",
                            "rw_ad_completed", "rewarded_watched_1"));
    EXPECT_THAT(game.EventNames("backend"),
                ElementsAre("rw_ButtonAddPen_impression", "rw_ad_impression", "ad_impression", "custom_ad_impression",
                            "rw_ButtonAddPen_ad_completed", "rw_ad_completed"));

    // A video that is not finished is reported with its outcome but grants nothing, so the pen
    // count stays at the 2 reached above.
    for (const std::string mode : {"skipped", "failed"}) {
        game.Video(mode);
        GameManager::Instance()->PlayRewardedVideo(RewardReason::ButtonAddPen);
        game.Frames(2);
        EXPECT_EQ(Reports(game).back(), "backend rw_ad_" + mode + R"( {"source":"ButtonAddPen"})");
        EXPECT_EQ(Registry::PenCount(), 2);
    }
}

TEST(RewardedVideos, AVideoThatCannotBeShownIsAFailureAndNoImpression) {
    TestGame game({.Prepare = UseBrokenAds});
    game.ClearEvents();
    GameManager::Instance()->PlayRewardedVideo(RewardReason::ButtonAddPen);
    // With no video ready the request ends before anything is reported, not even a failure.
    EXPECT_THAT(game.Events(), IsEmpty());

    // The flag gets the request past the readiness check, so ShowRewardedVideo is reached and
    // throws. The exception is turned into a failure report, and no impression is sent, because
    // nothing was shown.
    GameManager::Instance()->SimulatedRewardVideoReady = true;
    GameManager::Instance()->PlayRewardedVideo(RewardReason::ButtonAddPen);
    EXPECT_THAT(game.EventNames("publisher"), ElementsAre("rw_ButtonAddPen_ad_failed", "rw_ad_failed"));
}

TEST(Levels, ARemoteOrderNeedsFiftyTemplatesAndRecursWithoutRepeats) {
    TestGame game(
        {.Saved = {{"CurrentLevelKey", 2}}, .RemoteConfig = R"({"levelConfig": "{\"LevelOrder\": \"99, 60-11\"}"})"});
    GameManager& manager = *GameManager::Instance();
    // The 99 yields no level, which leaves 60 down to 11, exactly fifty. Level 2 is the second of
    // these, 59.
    EXPECT_EQ(manager.CurrentLevel()->SourcePrefab, StoredTemplates::Load("Levels/Level059"));
    EXPECT_EQ(DebugOptionsCustomization::GetOptionRange("Level")->Max, 50);
    std::set<int> drawn;
    // Level 51 lies beyond the fifty, so its index is drawn. Fifty draws give fifty different
    // results, which means that no level recurs before all have been used.
    for (int i = 0; i < 50; ++i) {
        drawn.insert(manager.GetLevelIndex(51));
    }
    EXPECT_EQ(drawn.size(), 50u);

    LevelTemplates tooShort;
    // An order of 49 entries is one too short and is ignored as a whole. The levels then come in
    // their plain order, whereas the order itself would have given only level 2.
    tooShort.Load({.LevelCount = 2}, LevelData{std::vector(49, 2)});
    EXPECT_THAT(tooShort.Paths(), ElementsAre("Levels/Level001", "Levels/Level002"));
}

TEST(Levels, AnUnknownLevelSetIsLoggedAndTheDisplaysAreStillRefreshed) {
    const TestGame game({.Saved = {{"CoinCountKey", 1500}, {"CurrentLevelKey", 7}},
                         .RemoteConfig = R"({"levelConfig": "{\"LevelOrder\": \"1\", \"LevelSet\": \"../../etc\"}"})"});
    // An order of one entry is too short to apply, so level 7 keeps its own number in the path
    // that is logged. The failed load must not stop the start before the coin and level texts are
    // filled in.
    EXPECT_EQ(game.CountLogged("../../etc/Level007"), 1);
    EXPECT_EQ(game.Text("coins"), "1.50K");
    EXPECT_EQ(game.Text("level"), "LEVEL 7");
}

TEST(DebugOptions, TheSixOptionsActOnTheGame) {
    TestGame game;
    const DebugOptionList& console = *Services::Get().DebugOptions;
    // An assertion that ends the test, because the results of Find are dereferenced below.
    ASSERT_EQ(console.All().size(), 6u);
    console.Find("CoinCount")->Write(500);
    console.Find("Level")->Write(12);
    // Passing level 12 is what makes the saved level 13 further down.
    console.Find("ProgressGame")->Run();
    EXPECT_EQ(GameManager::Instance()->GameState(), GameState::LevelPassed);
    console.Find("Restart")->Run();
    console.Find("ResolutionPreset")->Write(8);
    EXPECT_EQ(Services::Get().App->TakeWindowSizeRequest(), (WindowSize{768, 1024}));
    game.Frames(1);
    EXPECT_EQ(game.Text("coins"), "500");
    EXPECT_EQ(game.SavedInt("CurrentLevelKey"), 13);

    console.Find("Reset Data")->Run();
    // The reset is judged after a restart, when the coins are read from the saved data again.
    game.Restart();
    EXPECT_EQ(game.Text("coins"), "0");
}

TEST(GameManager, HandsThePlayersLastingIdToTheBackendOnceTheAdsAreUp) {
    TestGame game;
    // Taken before the restart, so that the comparison below also proves that the id outlives a
    // run.
    const std::string id = Services::Get().Publisher->UserId();
    ASSERT_FALSE(id.empty());
    game.Restart();
    // The id is handed over only once the ads have started, which takes some of this second.
    game.Wait(1);
    const auto& backend = dynamic_cast<LocalAnalyticsBackend&>(*Services::Get().Backend);
    EXPECT_EQ(backend.UserId(), id);
    EXPECT_EQ(backend.CrashReporterUserId(), id);
}

} // namespace
} // namespace Orvanel
