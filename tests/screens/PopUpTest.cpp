/*
 * Lets game time pass or makes purchases, and checks which pop-up offers appear, what they report
 * and what accepting them gives. An offer that cannot open as a pop-up may stand at the side of
 * the play screen instead. PopUpReports extracts the pop-up events from the publisher's list, so
 * the order of offers can be compared directly.
 */
#include "core/Registry.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Orvanel {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Brings the first three offers at 5, 10 and 15 s, so a test need not wait minutes for them.
constexpr const char* EarlySchedule = R"({"v1.4_firstPopUpTimes": "5,10,15", "v1.5_useLeaderboard": 1})";

std::vector<std::string> PopUpReports(const TestGame& game) {
    std::vector<std::string> names = game.EventNames("publisher");
    std::erase_if(names, [](const std::string& name) { return !name.starts_with("pop_up_"); });
    return names;
}

TEST(PopUps, TheTimedOffersComeAtTheirBuiltInMoments) {
    // Two times where EarlySchedule has three: the list is not used, and the first offer comes
    // between 181 and 182 s instead of at 5.
    TestGame game({.RemoteConfig = R"({"v1.4_firstPopUpTimes": "5,10"})"});
    game.Wait(181);
    EXPECT_FALSE(game.IsShown("popup-accept"));
    game.Wait(1);
    EXPECT_TRUE(game.IsShown("popup-accept"));
    // The close button comes later than the accept button, within the next two seconds.
    EXPECT_FALSE(game.IsShown("popup-close"));
    game.Wait(2);
    game.Tap("popup-close");
    game.Wait(1);
    EXPECT_TRUE(game.IsShown("offer-speed"));
    // 182 + 2 + 1 + 117 makes 302 s, so the second offer comes about 120 s after the first, as
    // does the third after the second.
    game.Wait(117);
    game.Tap("popup-accept");
    game.Wait(120);
    game.Tap("popup-accept");
    game.Frames(2);
    EXPECT_THAT(PopUpReports(game),
                ElementsAre("pop_up_Speed_showed_map_Trochel", "pop_up_Speed_closed_map_Trochel",
                            "pop_up_Gradient_showed_map_Trochel", "pop_up_Gradient_watched_map_Trochel",
                            "pop_up_DrawType_showed_map_Trochel", "pop_up_DrawType_watched_map_Trochel"));
    EXPECT_FALSE(game.IsShown("popup-accept"));
    // The offered draw type is selected, not unlocked.
    EXPECT_EQ(game.SavedInt("ActiveDrawingTypeIdKey"), 7);
    EXPECT_EQ(Registry::Map0DrawingTypeLockedValues(), "1,0,0,0,0,0,0,0");
}

TEST(PopUps, ABoostThatCannotBeShownBecomesASideOffer) {
    TestGame game({.RemoteConfig = EarlySchedule});
    game.Tap("leaderboard");
    // The leaderboard covers the moment at 5 s, when the Speed pop-up was due.
    game.Wait(8);
    game.Tap("close");
    game.Wait(1);
    EXPECT_THAT(PopUpReports(game), ElementsAre());
    EXPECT_TRUE(game.IsShown("offer-speed"));

    game.Restart();
    game.ClearEvents();
    // The Speed pop-up opens at 5 s and is never closed, so the moments at 10 and 15 s find the
    // screen taken and report nothing.
    game.Wait(20);
    EXPECT_THAT(PopUpReports(game), ElementsAre("pop_up_Speed_showed_map_Trochel"));
    EXPECT_TRUE(game.IsShown("offer-special-pen"));
}

TEST(PopUps, NoneOpensWithoutAVideoOrWhenSwitchedOff) {
    // Each pair has one obstacle only: a sound schedule without a video, then a video that
    // finishes with the pop-ups switched off.
    for (const auto& [config, video] :
         {std::pair(EarlySchedule, "unavailable"),
          std::pair(R"({"v1.4_firstPopUpTimes": "5,10,15", "v1.3_popUpEnabled": 0})", "finished")}) {
        TestGame game({.RemoteConfig = config});
        game.Video(video);
        game.Wait(20);
        EXPECT_THAT(PopUpReports(game), ElementsAre());
    }
}

TEST(PopUps, PurchasesBringTheTriggeredOffersAndTheirRewards) {
    TestGame game(
        {.Saved = {{"CoinCountKey", 100000}, {"ScaleCountKey", 3}, {"PenCountKey", 9}, {"MapPenLevelsKeys", "0/0/0"}}});
    const auto accept = [&game](const std::string& type) {
        // Gives the offer time to open after the purchase. The wait after the tap does the same
        // for the reward.
        game.Wait(2);
        EXPECT_THAT(PopUpReports(game), Contains("pop_up_" + type + "_showed_map_Trochel"));
        game.Tap("popup-accept");
        game.Wait(1.5);
    };
    game.Wait(1.1);
    game.Tap("add-income");
    game.Wait(2);
    // One income purchase is not enough to trigger the offer; the second one is.
    EXPECT_FALSE(game.IsShown("popup-accept"));
    game.Tap("add-income");
    accept("Income");
    EXPECT_EQ(game.Text("earnings"), "16.20/秒");

    game.Tap("merge");
    accept("Merge");
    // The counts fit three pens becoming one of the next level: the purchase takes 9 to 7 and the
    // reward takes 7 to 5.
    EXPECT_EQ(Registry::PenCount(), 5);
    game.Tap("merge");
    game.Wait(2);
    game.Tap("merge");
    accept("ExtraMergedPen");
    // Two more merges turn levels 1,1,0,0,0 into 1,1,1 and then 2. The reward adds a second pen of
    // level 2.
    EXPECT_EQ(Registry::GetPenLevels(Maps::Trochel), "2,2,");
}

} // namespace
} // namespace Orvanel
