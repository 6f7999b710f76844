/*
 * Plays the menus of draw types and backgrounds, and the side offers that slide in for a video.
 * The menu cases squeeze each row of items into a text with one letter an item, so a single
 * comparison shows what is bought, selected and offered. Items change hands through taps, coins
 * and video endings, while the offers are driven by events raised on the hub and read back from
 * saved flags.
 */
#include "economy/Menu.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "economy/DrawTypeUI.h"
#include "economy/EconomyGame.h"
#include "platform/ui/Image.h"

namespace Orvanel {
namespace {

constexpr const char* DrawTypesKey = "DrawingTypeLockedKey";
constexpr const char* OffersKey = "OnScreenRewardedKey";

Menu& FirstMenu() {
    return *FindOnCanvas("menu-0").Get<Menu>();
}

/// A letter an item: Selected, Bought, offered for a Video, or locked.
std::string StateOf(const std::vector<Handle<DrawTypeUI>>& items) {
    std::string state;
    for (const DrawTypeUI* item : items) {
        // The first match wins: a selected item shows S even if it is bought or offered as well.
        state += item->SelectImage->Object().IsActive() ? 'S'
                 : item->IsPurchased()                  ? 'B'
                 : item->GetPopUpRewardedStatus()       ? 'V'
                                                        : '-';
    }
    return state;
}

// The waits let the menu open before the item is tapped and settle afterwards.
void Choose(TestGame& game, const char* opener, const char* item) {
    game.Tap(opener);
    game.Wait(0.4);
    game.Tap(item);
    game.Wait(0.4);
}

TEST(Menu, RestoresWhatIsBoughtSelectedAndOffered) {
    // The offer goes to the item after the highest one bought: flags 1,1,0,1 put it on item 4, and
    // with the last item bought there is none. An unreadable flag counts as not bought without a
    // warning, while a list that is too short logs one. A selection of 99 falls back to item 0.
    const struct {
        const char* Flags;
        int Active;
        const char* State;
        int PopUpDrawType;
        int Warnings;
    } cases[] = {
        {"1,0,0,0,0,0,0,0", 0, "SV------", 7, 0},
        {"1,1,0,1,x,0,0,0,,", 3, "BB-SV---", 4, 0},
        {"1,0,0,0,0,0,0,1", 99, "S------B", 7, 0},
        {"1,1", 0, "SBV-----", 2, 1},
        {"", 1, "BS------", 7, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Flags);
        TestGame game(QuietGame({{DrawTypesKey, each.Flags}, {"ActiveDrawingTypeIdKey", each.Active}}));
        EXPECT_EQ(StateOf(FirstMenu().DrawTypeButtons), each.State);
        EXPECT_EQ(StateOf(FirstMenu().BackgroundButtons), "SV------");
        EXPECT_EQ(FirstMenu().GetPopUpDrawTypeUI()->Id(), each.PopUpDrawType);
        EXPECT_EQ(game.CountLogged(DrawTypesKey), each.Warnings);
        // Restoring a selection is no choice by the player and must not be reported as one.
        EXPECT_THAT(game.EventNames("publisher"), testing::Each(testing::Not(testing::EndsWith("_selected"))));
    }
}

TEST(Menu, SellsAnItemForExactlyItsCostAndMovesTheOfferAboveIt) {
    TestGame game(QuietGame());
    const int cost = FirstMenu().DrawTypeButtons[3]->Cost;
    // UpdateCoins sets the amount, so this is one coin short. The menu stays open, and the second
    // attempt taps only the item.
    GameManager::Instance()->UpdateCoins(cost - 1, true);
    Choose(game, "draw-types", "draw-type-3");
    EXPECT_EQ(StateOf(FirstMenu().DrawTypeButtons), "SV------");

    GameManager::Instance()->UpdateCoins(cost, true);
    game.ClearEvents();
    game.Tap("draw-type-3");
    // Items 1 and 2 stay locked: the offer jumps from item 1 to item 4, just above the purchase.
    EXPECT_EQ(StateOf(FirstMenu().DrawTypeButtons), "B--SV---");
    EXPECT_EQ(game.SavedInt("CoinCountKey"), 0);
    EXPECT_EQ(game.SavedString(DrawTypesKey), "1,0,0,1,0,0,0,0,");
    EXPECT_EQ(game.SavedInt("ActiveDrawingTypeIdKey"), 3);
    EXPECT_THAT(game.EventNames("social"), testing::ElementsAre("map_Trochel_pattern_3_bought",
                                                                "map_Trochel_button_function_DrawType_3_selected"));
}

TEST(Menu, GivesTheOfferedItemForAFinishedVideoAndNeverForCoins) {
    TestGame game(QuietGame({{"CoinCountKey", 1000000}}));
    for (const char* ending : {"unavailable", "skipped", "failed"}) {
        game.Video(ending);
        game.Wait(Settle);
        Choose(game, "backgrounds", "background-1");
        EXPECT_EQ(StateOf(FirstMenu().BackgroundButtons), "SV------") << ending;
        // Closes the menu, so that the next Choose opens it again.
        game.Tap("backgrounds");
    }
    game.Video("finished");
    Choose(game, "backgrounds", "background-1");
    game.KillAndRestart();
    EXPECT_EQ(StateOf(FirstMenu().BackgroundButtons), "BSV-----");
    EXPECT_EQ(Registry::CoinCount(), 1000000);
}

TEST(Menu, IgnoresAnItemOfAnotherMenu) {
    TestGame game(QuietGame());
    // If only positions were compared, this would pass for item 1 of the first menu.
    FirstMenu().UnlockButton(*FindOnCanvas("menu-1").Get<Menu>()->DrawTypeButtons[1]);
    game.Frames(1);
    EXPECT_EQ(game.SavedString(DrawTypesKey), std::nullopt);
    EXPECT_EQ(StateOf(FirstMenu().DrawTypeButtons), "SV------");
}

TEST(SideOffers, OpenOnARejectionOrAnEndedBoostOnceAVideoIsReady) {
    TestGame game(QuietGame());
    game.Video("unavailable");
    game.Wait(Settle);
    // The offers are recorded while no video can be played, and appear once one is ready. Income
    // sets flag 0 and speed flag 1; an ended merge sets none.
    EventManager::Hub().PopUpRejectedEvent.Raise(PopUpType::Speed);
    EventManager::Hub().RewardedEffectFinished.Raise(PopUpType::Income);
    EventManager::Hub().RewardedEffectFinished.Raise(PopUpType::Merge);
    game.Wait(Settle);
    EXPECT_EQ(game.SavedString(OffersKey), "1,1,0,0,0,0,/0,0,0,0,0,0/0,0,0,0,0,0/");
    EXPECT_FALSE(game.IsShown("offer-speed"));

    game.Video("finished");
    game.Wait(2 * Settle);
    EXPECT_TRUE(game.CanTap("offer-speed"));
    EXPECT_TRUE(game.CanTap("offer-income"));
    EXPECT_FALSE(game.IsShown("offer-special-pen"));
}

TEST(SideOffers, PulseInTurnWithoutStoppingOneThatIsSlidingIn) {
    TestGame game(QuietGame({{OffersKey, "1,0,0,0,0,0/0,0,0,0,0,0/0,0,0,0,0,0"}}));
    SceneObject& income = FindOnCanvas("offer-income");
    SceneObject& speed = FindOnCanvas("offer-speed");
    const float restingX = speed.Rect().AnchoredPosition.x;
    ASSERT_TRUE(game.WaitUntil([&] { return income.IsActive(); }, Settle));
    // An offer waits about ten seconds for its pulse. Speed is raised at 9.8, so it is still
    // sliding in when income pulses; it must reach its resting place all the same and then gets
    // the next pulse.
    game.Wait(9.8);
    EXPECT_EQ(income.LocalScale().x, 1);
    EventManager::Hub().PopUpRejectedEvent.Raise(PopUpType::Speed);

    game.Wait(1.6);
    EXPECT_LT(income.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(speed.Rect().AnchoredPosition.x, restingX);
    game.Wait(10);
    EXPECT_EQ(income.LocalScale().x, 1);
    EXPECT_LT(speed.LocalScale().x, 1);
}

} // namespace
} // namespace Orvanel
