/*
 * Checks the upgrade buttons of the LegacyButtons scene, which use the same saved levels and
 * remote price list as the play screen's buttons but have their own rules for being maxed.
 */
#include "economy/UpgradeButton.h"
#include "economy/EconomyGame.h"

namespace Orvanel {
namespace {

TestGameOptions LegacyGame(PreferenceValues saved, const std::string& remote = {}) {
    TestGameOptions options = QuietGame(std::move(saved), remote);
    options.Scene = "LegacyButtons";
    return options;
}

TEST(UpgradeButton, ReportsTheClickBeforeItPaysAndCopesWithAShortPriceList) {
    TestGame game(LegacyGame({{"CoinCountKey", 50}}, R"("v1.3_map0PriceList": "20;1;1")"));
    game.ClearEvents();
    game.Tap("add-income");
    EXPECT_EQ(game.EventNames("publisher").at(0), "map_Trochel_AddIncome_button_clicked");
    EXPECT_EQ(game.SavedInt("CoinCountKey"), 30);
    EXPECT_EQ(game.SavedString("UpgradeButtonLevelsKey"), "-1,0,0,1,0,0,0,0,");
    // Income has a single price. Once it is paid the list is used up, and the button shows the
    // maxed text instead of repeating the price.
    EXPECT_EQ(game.Text("add-income"), "满级");
}

TEST(UpgradeButton, HasNoMaxedTestForArmsOnTheFirstMap) {
    TestGame game(LegacyGame({{"ScaleCountKey", 8}}));
    // Confirms that the machine is at its largest before the button type is changed.
    ASSERT_EQ(game.Text("add-scale"), "满级");
    UpgradeButton& button = *FindOnCanvas("add-pen").Get<UpgradeButton>();
    button.ButtonType = ButtonType::AddArm;
    game.Frames(1);
    EXPECT_NE(game.Text("add-pen"), "满级");
}

} // namespace
} // namespace Orvanel
