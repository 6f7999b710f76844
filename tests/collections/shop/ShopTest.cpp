/*
 * Plays the accessory shop through a whole test game: equipping, previewing, paid unlocks, tab
 * prices, pages, gifts and the turning model. With builds the starting save and an optional remote
 * configuration, and the small helpers read back the catalogue, the bordered cells and the models
 * on the stand. An unlock is the longest path: the coins are taken at once, a border sweeps over
 * the locked items, and then the won item is revealed and equipped. Several tests interrupt that
 * path or check that the grid, the stand and the save agree.
 */
#include "collections/shop/ShopElementContainer.h"
#include "collections/shop/ShopFilter.h"
#include "collections/shop/ShopManager.h"
#include "collections/shop/ShopPanel.h"
#include "core/CameraManager.h"
#include "core/GameManager.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/GuiManager.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <set>

namespace Orvanel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TestGameOptions With(int coins, std::string owned = "", std::optional<std::string> config = std::nullopt) {
    return {.Saved = {{"TutorialFinishedKey", 1}, {"CoinCountKey", coins}, {"OwnedAccessoriesKey", std::move(owned)}},
            .RemoteConfig = std::move(config)};
}

ShopManager& Shop() {
    return *ShopManager::Instance();
}

ShopPanel& Panel() {
    return *GuiManager::Instance()->ShopPanel;
}

// Takes a pointer to a bool member, so one loop serves both IsOwned and IsEquipped. The names come
// in catalogue order, which the comparisons rely on.
std::vector<std::string> ItemsWhere(bool ShopItem::*flag) {
    std::vector<std::string> names;
    for (const ShopItem& item : Shop().ShopInventory.Items) {
        if (item.*flag) {
            names.push_back(item.UniqueName);
        }
    }
    return names;
}

std::vector<std::string> BorderedItems() {
    std::vector<std::string> names;
    for (const auto& cell : Panel().ElementContainer->Elements()) {
        if (cell->Border->Object().IsActive()) {
            names.push_back(cell->ShopItem()->UniqueName);
        }
    }
    return names;
}

// Collects the children under the parent of every category, so a model left behind in another
// category would appear as a second name.
std::vector<std::string> ModelsOnStand() {
    std::vector<std::string> names;
    for (const PlatformCategoryStyle& style : Shop().PlatformCategoryStyles) {
        for (const auto& model : style.Parent->Children()) {
            names.push_back(model->Name());
        }
    }
    return names;
}

TEST(Shop, TapsEquipOwnedItemsPreviewLockedOnesAndIgnoreSecrets) {
    // The save names an item that the catalogue lacks. It must stay in the saved list, as the last
    // check confirms, while the four starting items are equipped as usual.
    TestGame game(With(0, "TopHat;NoLongerSold"));
    EXPECT_EQ(game.SavedString("EquippedAccessoriesKey"), "PartyHat;RubberDuck;Cupcake;LuckyStar");
    game.Tap("shop");
    EXPECT_EQ(game.Text("shop-item-name"), "PARTY HAT");
    EXPECT_FALSE(game.IsShown("shop-video"));

    // A second tap on TopHat must not take it off, Crown is locked and gets previewed, and a tap
    // on VikingHelmet changes nothing, so Crown stays on the stand.
    for (const auto& [tapped, previewed] :
         {std::pair{"TopHat", "TopHat"}, {"TopHat", "TopHat"}, {"Crown", "Crown"}, {"VikingHelmet", "Crown"}}) {
        game.Tap(std::string("item-") + tapped);
        EXPECT_THAT(ModelsOnStand(), ElementsAre(previewed));
        EXPECT_THAT(BorderedItems(), ElementsAre(previewed));
    }

    game.KillAndRestart();
    // After the restart TopHat has replaced PartyHat in its category, while Crown is absent
    // because a preview does not equip.
    EXPECT_THAT(ItemsWhere(&ShopItem::IsEquipped), ElementsAre("TopHat", "RubberDuck", "Cupcake", "LuckyStar"));
    EXPECT_THAT(ItemsWhere(&ShopItem::IsOwned),
                ElementsAre("PartyHat", "TopHat", "RubberDuck", "Cupcake", "LuckyStar"));
    EXPECT_THAT(*game.SavedString("OwnedAccessoriesKey"), HasSubstr("NoLongerSold"));
}

TEST(Shop, OfTwoEquippedItemsOfACategoryTheLaterInTheCatalogueStays) {
    TestGameOptions options = With(0, "PartyHat;Beret;Crown");
    // Crown stands first in the saved string but later in the catalogue, so its survival shows
    // that the catalogue order decides.
    options.Saved["EquippedAccessoriesKey"] = "Crown;Beret";
    TestGame game(options);
    EXPECT_EQ(game.SavedString("EquippedAccessoriesKey"), "Crown;RubberDuck;Cupcake;LuckyStar");
}

TEST(Shop, AnUnlockPaysSweepsForTwoSecondsAndThenRevealsAndEquipsTheItem) {
    // The record is JSON inside a JSON string. It sets the base price to 500, and two earlier
    // unlocks at 50 apiece make 600, which is the whole balance; the next price is therefore 650.
    // The starting duck does not count as an unlock.
    TestGame game(With(600, "Trophy;Diamond", R"({"newUnlockRandom": "{\"toys\": {\"Price\": 500}}"})"));
    game.Tap("shop");
    game.Tap("shop-tab-toys");
    const auto ownedBefore = ItemsWhere(&ShopItem::IsOwned);
    game.Tap("shop-unlock");
    EXPECT_EQ(game.SavedInt("CoinCountKey"), 0);

    std::set<std::string> swept;
    // These frames end just before the sweep does. Each must show exactly one border, and the set
    // gathers the items it has passed over.
    for (int frame = 0; frame < 115; ++frame) {
        game.Frames(1);
        ASSERT_EQ(BorderedItems().size(), 1u);
        swept.insert(BorderedItems().front());
    }
    EXPECT_EQ(swept.size(), 8u) << "every locked item of the page, and no other";
    // The coins are gone already, but ownership must not show before the reveal, or the result
    // would be given away.
    EXPECT_EQ(ItemsWhere(&ShopItem::IsOwned), ownedBefore);
    EXPECT_FALSE(game.CanTap("close"));

    game.Wait(0.3);
    const ShopItem* won = GameManager::Instance()->LastReceivedGift;
    ASSERT_NE(won, nullptr);
    EXPECT_TRUE(won->IsOwned && swept.contains(won->UniqueName));
    EXPECT_EQ(Shop().GetEquippedItem(ShopItemCategory::Category2), won);
    EXPECT_THAT(BorderedItems(), ElementsAre(won->UniqueName));
    EXPECT_THAT(ModelsOnStand(), ElementsAre(won->UniqueName));
    EXPECT_EQ(game.Text("shop-unlock"), "650<sprite index=0>");
    const RecordedEvent report = game.Events("publisher").back();
    EXPECT_EQ(report.Name, "ShopBuyItem");
    EXPECT_THAT(report.Params, HasSubstr(R"("Item":")" + won->UniqueName + R"(","Category":"Category2")"));

    game.Tap("shop-tab-hats");
    game.Tap("close");
    game.Tap("shop");
    EXPECT_THAT(BorderedItems(), ElementsAre(won->UniqueName)) << "it opens on the tab of the last unlock";
}

TEST(Shop, AnItemThatIsPaidForSurvivesAnInterruptedSweep) {
    // The balance covers exactly two unlocks, 600 and then 650. After the kill the first is both
    // paid and owned.
    TestGame game(With(1250));
    const std::size_t ownedAtFirst = ItemsWhere(&ShopItem::IsOwned).size();
    game.Tap("shop");
    game.Tap("shop-unlock");
    game.KillAndRestart();
    EXPECT_EQ(game.SavedInt("CoinCountKey"), 650);
    EXPECT_EQ(ItemsWhere(&ShopItem::IsOwned).size(), ownedAtFirst + 1);

    game.Tap("shop");
    game.Tap("shop-unlock");
    // Called directly because the close button cannot be tapped during a sweep. Closing this way
    // must still hand over the paid item.
    GuiManager::Instance()->CloseShop();
    EXPECT_EQ(ItemsWhere(&ShopItem::IsOwned).size(), ownedAtFirst + 2);
}

TEST(Shop, AnUnlockTurnsToThePageThatStillHasALockedItem) {
    // Nine toys are owned, so Diamond on the second page is the one left. Its price is 600 + 9 ×
    // 50 = 1050, which leaves 3950 coins.
    TestGame game(With(5000, "SpinningTop;Rocket;Robot;TeddyBear;Sailboat;ToyTrain;Penguin;FlyingSaucer;Trophy"));
    game.Tap("shop");
    game.Tap("shop-tab-toys");
    game.Tap("shop-unlock");
    game.Frames(2);
    EXPECT_EQ(Panel().ElementContainer->CurrentPage(), 1);
    EXPECT_TRUE(Shop().IsEquipped("Diamond")) << "a single candidate needs no sweep";
    // Diamond belongs to another category than RubberDuck, so both stay equipped.
    EXPECT_TRUE(Shop().IsEquipped("RubberDuck"));

    game.Tap("shop-unlock");
    EXPECT_EQ(game.Text("shop-message"), "No more item to unlock");
    EXPECT_EQ(game.SavedInt("CoinCountKey"), 5000 - (600 + 9 * 50));
}

TEST(Shop, TooFewCoinsFloatAMessageThatRestartsWithEveryTry) {
    // One coin short of the first price of 600.
    TestGame game(With(599));
    game.Tap("shop");
    Text& message = *Panel().YouNeedMoreText;
    // The message rises from below 60 to 400 while it fades to about 0.15. The second attempt must
    // begin opaque and low again, which fails if the old movement just carries on.
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.Tap("shop-unlock");
        EXPECT_EQ(game.Text("shop-message"), "You Need More <sprite=0>");
        EXPECT_GT(message.Alpha(), 0.9f);
        EXPECT_LT(message.Object().Rect().AnchoredPosition.y, 60);
        game.Wait(1.5);
        EXPECT_EQ(message.Object().Rect().AnchoredPosition.y, 400);
        EXPECT_NEAR(message.Alpha(), 0.15f, 0.05f);
    }
    EXPECT_EQ(game.SavedInt("CoinCountKey"), 599);
}

TEST(Shop, ATabIsPricedByItsOwnRecordAndItsOwnUnlocks) {
    TestGame game(With(0, "Beret;Donut;Lollipop;Trophy", R"({"watchAndRewardCoinMultiplier": 3, "newUnlockRandom":
        "{\"default\": {\"PriceIncrease\": 100}, \"treats\": {\"Price\": 1000}, \"rare\": {\"Price\": 7, \"PriceIncrease\": 1}}"})"));
    game.Tap("shop");
    // Prices are the base plus the unlocks of the tab times the increase: toys 600 + 1 × 100, hats
    // 600 + 2 × 100, treats 1000 + 3 × 50, rare 7 + 1 × 1. The treats record has no increase and
    // gets 50, not the 100 of the default record.
    for (const auto& [tab, price] :
         {std::pair{"toys", 700}, {"treats", 1150}, {"rare", 8}, {"all", 1150}, {"hats", 800}}) {
        game.Tap(std::string("shop-tab-") + tab);
        EXPECT_EQ(game.Text("shop-unlock"), std::to_string(price) + "<sprite index=0>") << tab;
    }
    // The hats tab is active last, and its price of 800 divided by the multiplier 3 is cut to 266.
    EXPECT_EQ(Panel().WatchWinText->Value(), "+266<sprite index=0 tint=1>");
    Panel().WatchWinSuccess();
    EXPECT_EQ(GameManager::Instance()->CoinCount(), 266);
}

TEST(Shop, OneTabIsActiveAndWithinItOneSubTab) {
    TestGame game(With(0));
    ShopFilter& hats = *Panel().Filters[0];
    ShopFilter& treats = *Panel().Filters[2];
    ShopFilter& all = *treats.SubFilters[0];
    ShopFilter& rare = *treats.SubFilters[1];
    const auto active = [&] {
        return std::vector{hats.IsActive(), treats.IsActive(), all.IsActive(), rare.IsActive()};
    };
    game.Tap("shop");
    EXPECT_THAT(active(), ElementsAre(true, false, false, false));

    // Clicking a sub tab has to activate its parent as well and switch off both the other tab and
    // the sibling sub tab.
    rare.Filter_Clicked();
    EXPECT_THAT(active(), ElementsAre(false, true, false, true));
    EXPECT_EQ(Panel().ElementContainer->Elements().size(), 3u);
    // The first matching sub tab is returned, in the order of the list; an item that none of them
    // holds gives null.
    EXPECT_EQ(treats.GetMatchedFilterInSubs(*Shop().GetShopItem("Trophy")), &all);
    EXPECT_EQ(treats.GetMatchedFilterInSubs(*Shop().GetShopItem("Robot")), nullptr);

    game.Tap("close");
    // Closing switches the tabs off, yet the panel remembers the last main tab for the next visit.
    EXPECT_THAT(active(), ElementsAre(false, false, false, false));
    EXPECT_EQ(Panel().ActiveFilter(), &treats);
}

TEST(Shop, EveryVisitShowsTheStandAndThenTheActiveMap) {
    TestGameOptions options = With(0);
    // The save starts on the second map, so closing must lead to camera 1 and not to a fixed first
    // one.
    options.Saved.insert({{"ActiveMapIndexKey", 1}, {"LastOpenedMapIndexKey", 1}});
    TestGame game(options);
    const CameraBrain& brain = *CameraManager::Instance()->MainCamera->Object().Get<CameraBrain>();
    for (int visit = 0; visit < 6; ++visit) {
        game.Tap("shop");
        EXPECT_EQ(brain.ActiveCamera(), Shop().Camera.Get());
        game.Tap("close");
        EXPECT_EQ(brain.ActiveCamera(), CameraManager::Instance()->VirtualCameras[1].Get());
    }
}

TEST(Shop, TheModelTurnsByItselfUnlessItIsHeldOrDragged) {
    TestGame game(With(0));
    game.Tap("shop");
    // Resets the rotation before the action, so the returned angle in degrees is the turn made
    // during it alone.
    const auto turnDuring = [](const std::function<void()>& action) {
        Shop().RotatorParent->SetLocalRotation(NoRotation);
        action();
        return ToEuler(Shop().RotatorParent->LocalRotation()).y;
    };
    // Dragging 90 to the right turns the model by -45 degrees, which is read as 315. Left alone it
    // turns 40 degrees a second.
    EXPECT_NEAR(turnDuring([&] { game.Drag("shop-preview", 90, 0); }), 360 - 45, 1.5f);
    EXPECT_NEAR(turnDuring([&] { game.Wait(1); }), 40, 0.1f);
    // The press is never released, so this check has to come last.
    game.Press("shop-preview");
    EXPECT_EQ(turnDuring([&] { game.Wait(1); }), 0);
}

TEST(Shop, AnItemWithABonusShowsItAndOneWithoutAStyleLeavesTheStandAlone) {
    TestGame game(With(0));
    EXPECT_EQ(std::ranges::count(Shop().ShopInventory.Items, 0, &ShopItem::BonusPercentage),
              Count(Shop().ShopInventory.Items));
    Shop().GetShopItem("Beret")->BonusPercentage = 15;
    // Removes the style of the last category, to which Trophy belongs. Its name must still appear,
    // while the stand keeps the model it had.
    Shop().PlatformCategoryStyles.pop_back();
    game.Tap("shop");
    EXPECT_EQ(game.Text("item-bonus"), "15%");
    game.Tap("item-Beret");
    EXPECT_EQ(game.Text("shop-item-bonus"), "15% BONUS CASH");

    game.Tap("item-Trophy");
    EXPECT_FALSE(game.IsShown("shop-item-bonus"));
    EXPECT_EQ(game.Text("shop-item-name"), "TROPHY");
    EXPECT_THAT(ModelsOnStand(), ElementsAre("Beret"));
}

TEST(Shop, GiftsRunOutWhenEverythingIsOwnedAndEquipNothing) {
    TestGame game(With(0));
    const auto equipped = ItemsWhere(&ShopItem::IsEquipped);
    std::size_t gifts = 0;
    // A gift becomes owned when it is handed out, otherwise this loop would not end. The equipped
    // items are the ones owned at the start, so together with the gifts they make up the
    // catalogue.
    while (Shop().GetGiftBoxItem()) {
        ++gifts;
    }
    EXPECT_EQ(gifts + equipped.size(), Shop().ShopInventory.Items.size());
    EXPECT_TRUE(Shop().IsAllOwned());
    EXPECT_EQ(ItemsWhere(&ShopItem::IsEquipped), equipped);
}

TEST(Shop, EveryAccessoryHasAnIconThatIsCutOutAndWellFilled) {
    TestGame game(With(0));
    for (const ShopItem& item : Shop().ShopInventory.Items) {
        const Bitmap icon = *item.Icon().Pixels();
        const auto solid = std::ranges::count(icon.Pixels(), Bitmap::Full, &Bitmap::Pixel::A);
        // More than an eighth of the icon must be fully opaque, and its corner fully transparent,
        // which rules out both an empty picture and one with a filled background.
        EXPECT_GT(solid, Count(icon.Pixels()) / 8) << item.UniqueName;
        EXPECT_EQ(icon.At(0, 0).A, 0) << item.UniqueName;
    }
}

TEST(Shop, PagesHoldACellARowHoweverWideItIsAndTallScreensNarrowTheirMargins) {
    for (const auto& [height, margin] : {std::pair{1100, 40.0f}, {1125, 20.0f}, {1200, 0.0f}}) {
        TestGameOptions options = With(0);
        options.Size = {500, height};
        TestGame game(options);
        ShopElementContainer& grid = *Panel().ElementContainer;
        // The shipped builder is captured before the member is replaced, so the new one can call
        // it first and then widen the cells. At 5000 no cell fits the row, and a row must still
        // hold one instead of none.
        grid.ElementParentPrefab.Build = [shipped = grid.ElementParentPrefab.Build](SceneObject& page) {
            shipped(page);
            page.Get<GridLayout>()->CellSize.x = 5000;
        };
        game.Tap("shop");
        EXPECT_EQ(grid.PageCount(), 5);
        EXPECT_EQ(grid.Elements().back()->Object().GetInParents<GridLayout>()->Margins.Right, margin) << height;
    }
}

} // namespace
} // namespace Orvanel
