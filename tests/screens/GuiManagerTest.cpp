/*
 * Checks which screens, buttons and pop-ups are visible as the game changes state, and how the
 * play screen is laid out and animated. The tests start from a QuietGame, with saved values and
 * remote switches added where needed, and mix real taps with direct calls on the managers. Drawing
 * and selling comes first where a test needs the art house to have something in it.
 */
#include "core/GameManager.h"
#include "economy/EconomyGame.h"
#include "platform/ui/UiQuery.h"
#include "scenes/kit/Theme.h"
#include "screens/MainMenuPanel.h"
#include "screens/PlayPanel.h"
#include "screens/popups/PopUpManager.h"

namespace Orvanel {
namespace {

// The members of a JSON object without its braces, in the form QuietGame takes as its second
// argument.
const std::string SideScreensOn = R"("v1.5_useArtHouseButton": 1, "v1.5_useLeaderboard": 1)";

GuiManager& Gui() {
    return *GuiManager::Instance();
}

// Holds long enough for a drawing that can be sold, then gives the sale two frames to reach the
// screen.
void DrawAndSell(TestGame& game) {
    game.Hold(8);
    game.Tap("sell");
    game.Frames(2);
}

TEST(GuiManager, ShowsTheScreenOfTheGameState) {
    TestGame game(QuietGame({{"CurrentLevelKey", 3}, {"CoinCountKey", 1234}}));
    EXPECT_EQ(game.Text("level"), "LEVEL 3");
    GameManager::Instance()->ProgressGame();
    EXPECT_EQ(game.Text("level-completed"), "LEVEL 3 COMPLETED");
    EXPECT_FALSE(game.IsShown("sell"));
    game.Tap("next-level");
    EXPECT_EQ(game.Text("level"), "LEVEL 4");

    GameManager::Instance()->GameOver();
    game.Tap("restart");
    game.Frames(2);
    EXPECT_TRUE(game.CanTap("draw-types"));

    Gui().MainMenuPanel->Object().Show();
    // The main menu pads the level to two digits, where the play screen shows "LEVEL 4". It is
    // still level 4, so the restart after GameOver lost no progress.
    EXPECT_EQ(game.Text("main-menu-level"), "LEVEL 04");
    EXPECT_EQ(game.Text("main-menu-coins"), "1234");
}

TEST(GuiManager, WithoutTheRemoteSwitchesThereIsNoLeaderboardAndNoArtHouse) {
    TestGame game(QuietGame());
    DrawAndSell(game);
    // Called directly because there is no button to tap. CanShowPopUp staying true shows that no
    // screen was taken to be open.
    Gui().OpenLeaderBoard();
    EXPECT_TRUE(Gui().CanShowPopUp());
    EXPECT_FALSE(game.IsShown("leaderboard"));
    EXPECT_FALSE(game.IsShown("art-house"));
}

TEST(GuiManager, TheArtHouseTakesTheScreenClearsItsAlertAndGivesTheLayoutBack) {
    TestGame game(QuietGame({}, SideScreensOn));
    EXPECT_FALSE(game.IsShown("art-house"));
    DrawAndSell(game);
    DrawAndSell(game);
    EXPECT_TRUE(Gui().ArtHouseButtonAlert->IsShown());
    // Kept to compare with later: the art house resizes the coin counter, and closing it must
    // bring back exactly this size.
    const Vec2 counterSize = Gui().CoinContainer->Size();

    game.Tap("art-house");
    EXPECT_FALSE(Gui().CanShowPopUp());
    EXPECT_FALSE(game.IsShown("sell"));
    EXPECT_FALSE(game.IsShown("settings"));
    EXPECT_NE(Gui().CoinContainer->Size(), counterSize);
    // UpdateCoins sets the amount instead of adding to it, so the sales before do not count. The
    // counter has to follow while the art house is open.
    GameManager::Instance()->UpdateCoins(77, true);
    EXPECT_EQ(game.Text("coins"), "77");

    game.Tap("close");
    EXPECT_TRUE(game.CanTap("leaderboard"));
    EXPECT_TRUE(game.CanTap("settings"));
    EXPECT_EQ(Gui().CoinContainer->Size(), counterSize);
    EXPECT_FALSE(Gui().ArtHouseButtonAlert->IsShown());
}

TEST(GuiManager, AnEmptyArtHouseLeavesThePlayScreenUp) {
    TestGame game(QuietGame({}, SideScreensOn));
    // Leaving the spectator view shows the button whether or not there is a photo.
    Gui().PlayPanel->ArtButton->Show();
    // Nothing has been sold in this game, so there is no picture to show and the tap must change
    // nothing.
    game.Tap("art-house");
    EXPECT_TRUE(game.CanTap("draw-types"));
    EXPECT_TRUE(game.CanTap("leaderboard"));
}

TEST(GuiManager, OpensAPopUpOnceAfterItsDelay) {
    TestGame game(QuietGame());
    // Drops the events of the launch, so that the single social event counted at the end belongs
    // to the pop-up.
    game.ClearEvents();
    Gui().OpenPopUpPanel(PopUpType::Speed);
    game.Wait(1);
    Gui().OpenPopUpPanel(PopUpType::Speed);
    EXPECT_FALSE(PopUpManager::Instance()->PopUpOpen);
    // This makes 2.25 s since the first request but only 1.25 s since the second. The pop-up must
    // have opened once, fully grown.
    game.Wait(1.25);
    EXPECT_TRUE(PopUpManager::Instance()->PopUpOpen);
    EXPECT_TRUE(game.CanTap("popup-accept")) << "the second request must not grow it from nothing again";
    EXPECT_EQ(game.EventNames("social").size(), 1u);
}

TEST(PlayScreen, ACoinChangeDuringTheBumpFinishesItsStepAndBumpsFromThere) {
    // Frames after the first change; the icon's scale at once after the second, and three frames (0.05 s) later.
    const struct {
        // The icon grows from 1 to 1.2 in six frames and then shrinks. Three frames are halfway
        // up, at 1.1, and nine are three frames into the shrinking.
        int Gap;
        float AtOnce;
        float Later;
    } cases[] = {
        {3, 1.2f, 1.2f}, // growing: it jumps to 1.2 and grows to 1.2 again
        {9, 1.0f, 1.1f}, // shrinking: it jumps to 1 and grows from there
    };
    TestGame game(QuietGame({{"CoinCountKey", 100}}));
    const SceneObject& icon = *Gui().PlayPanel->MoneyIcon;
    const auto scale = [&] { return icon.LocalScale().x; };
    for (const auto& c : cases) {
        // Lets the bump of the previous case die away, so that each case starts from rest at 1.
        game.Wait(1);
        ASSERT_FLOAT_EQ(scale(), 1);
        GameManager::Instance()->UpdateCoinsDiff(1, true);
        game.Frames(c.Gap);
        GameManager::Instance()->UpdateCoinsDiff(1, true);
        EXPECT_NEAR(scale(), c.AtOnce, 1e-4) << "gap " << c.Gap;
        game.Frames(3);
        EXPECT_NEAR(scale(), c.Later, 1e-4) << "gap " << c.Gap;
        game.Frames(3);
        // Six frames after the second change the icon may be at its peak, which must still be 1.2.
        // Bumps do not stack.
        EXPECT_LE(scale(), 1.2f + 1e-4f);
        game.Wait(0.2);
        EXPECT_FLOAT_EQ(scale(), 1) << "gap " << c.Gap;
    }
}

TEST(PlayScreen, EveryControlIsLargeEnoughAndClearOfTheOthersOnEveryScreenShape) {
    // Three shapes from wide to narrow: 3:4, 9:16 and 3:7.
    for (const WindowSize size : {WindowSize{768, 1024}, {540, 960}, {540, 1260}}) {
        TestGameOptions options = QuietGame({{"LastOpenedMapIndexKey", 1},
                                             {"ActiveMapIndexKey", 1},
                                             {"KinematicsMapPenCountKey", 3},
                                             {"OnScreenRewardedKey", "0,0,0,0,0,0/1,1,0,1,0,0/0,0,0,0,0,0"}},
                                            SideScreensOn);
        options.Size = size;
        TestGame game(options);
        DrawAndSell(game);
        // Draws again after the sale, so that the sell buttons and the art house button are on
        // screen together.
        game.Hold(8);
        // Stops the test if the screen is not crowded, since the checks below would pass too
        // easily with few controls.
        ASSERT_TRUE(game.IsShown("merge") && game.IsShown("sell-video") && game.IsShown("art-house"));

        std::vector<UiItem> controls = UiQuery::ShownItems();
        std::erase_if(controls, [](const UiItem& item) { return !item.IsControl; });
        for (const UiItem& control : controls) {
            // The size is in layout units, like TouchSize, while the overlap below is measured in
            // pixels.
            const Vec2 units = control.Object->Size();
            EXPECT_GE(std::min(units.x, units.y), Theme::TouchSize) << control.Name;
            for (const UiItem& other : controls) {
                // A control always meets itself, so it is left out by its address. Both loops
                // refer to the same vector, which makes the addresses comparable.
                EXPECT_TRUE(&other == &control || control.Pixels.Intersection(other.Pixels).IsEmpty())
                    << control.Name << " meets " << other.Name << " at height " << size.Height;
            }
        }
    }
}

} // namespace
} // namespace Orvanel
