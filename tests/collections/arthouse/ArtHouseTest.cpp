/*
 * Plays the art house screen through a whole test game: hanging photos, buying slots, reselling
 * photos and surviving a kill at awkward moments. A test describes its starting state in a Save,
 * With turns that into saved preferences and photo files, and Open waits for the screen's button
 * and taps it. Results are then read from the interface, the saved preferences, the photo folder
 * and the recorded events. Resales are finished over later frames, which is why tests run a few
 * frames, or kill the game, before they look at what was saved.
 */
#include "collections/ArtManager.h"
#include "collections/arthouse/ArtHouseElementContainer.h"
#include "collections/arthouse/ArtHouseManager.h"
#include "collections/arthouse/ArtHousePanel.h"
#include "collections/arthouse/GallerySlots.h"
#include "core/GameManager.h"
#include "economy/IncrementalButton.h"
#include "platform/graphics/Png.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/GuiManager.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Orvanel {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr Maps Circles = Maps::Trochel;
constexpr Maps Arms = Maps::Kinematics;
constexpr Maps Particles = Maps::Rotating2D;

// Prices holds entries of map, file number and price, so "1-2-4500;" is file 2 of the arms at
// 4500. Slots holds a count per map in the order circles, arms, particles. The defaults give one
// circle photo, one slot per map and no coins.
struct Save {
    std::vector<PhotoId> Photos = {{Circles, 0}};
    std::string Prices;
    std::string Slots = "1;1;1";
    int Coins = 0;
    std::optional<std::string> Config;
};

/// A photo is told by its width: one more than its file number.
void WritePhoto(const DataFolder& files, PhotoId photo, int width) {
    const std::string png = *Png::Encode(Bitmap(width, 1));
    ASSERT_TRUE(files.Write(ArtManager::FileName(photo), std::vector<std::uint8_t>(png.begin(), png.end())));
}

TestGameOptions With(const Save& save) {
    return {.Saved = {{"TutorialFinishedKey", 1},
                      {"CoinCountKey", save.Coins},
                      {"SoldArtPiecePriceKey", save.Prices},
                      {"SoldArtSlotCountKey", save.Slots}},
            .RemoteConfig = save.Config,
            .Prepare = [photos = std::make_shared<std::vector<PhotoId>>(save.Photos)](Services& services) {
                for (const PhotoId photo : std::exchange(*photos, {})) {
                    WritePhoto(*services.Files, photo, photo.Number + 1);
                }
            }};
}

void Open(TestGame& game) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("art-house"); }, 3));
    game.Tap("art-house");
}

ArtHouseManager& Gallery() {
    return *ArtHouseManager::Instance();
}

ArtHousePanel& Panel() {
    return *GuiManager::Instance()->ArtHousePanel;
}

// Undoes the width rule of WritePhoto, so a preview three pixels wide means file number 2.
int PreviewedFileNumber() {
    return Gallery().PreviewSpriteRenderer->Sprite().Pixels()->Width() - 1;
}

// Returns the slot indexes of the cells whose border is on, in grid order. Comparing the whole
// list also catches a border left behind on the cell selected before.
std::vector<int> BorderedCells() {
    std::vector<int> indexes;
    for (const auto& cell : Panel().ElementContainer->Elements()) {
        if (cell->Border->Object().IsActive()) {
            indexes.push_back(cell->ShopItem().Index);
        }
    }
    return indexes;
}

TEST(ArtHouse, PhotosHangWithoutGapsUnderTheTabOfTheirMap) {
    // The arms have files 1 and 2 but no file 0. The gap is logged once and closed up in the grid:
    // slot 0 shows file 1 and slot 1 shows file 2, each with the price stored for its own file
    // number.
    TestGame game(
        With({.Photos = {{Arms, 1}, {Arms, 2}, {Particles, 0}}, .Prices = "1-1-70;1-2-4500;", .Slots = "1;3;1"}));
    EXPECT_EQ(game.CountLogged("That path does not have saved sprite: Kinematics_0"), 1);
    Open(game);
    EXPECT_FALSE(game.IsShown("art-tab-0"));
    EXPECT_EQ(PreviewedFileNumber(), 1);
    EXPECT_EQ(game.Text("resell"), "SELL AGAIN 70");

    game.Tap("slot-1");
    EXPECT_EQ(PreviewedFileNumber(), 2);
    EXPECT_EQ(game.Text("resell"), "SELL AGAIN 4500");
    EXPECT_THAT(BorderedCells(), ElementsAre(1));

    game.Tap("art-tab-2");
    EXPECT_EQ(Gallery().SelectedItem(), (ArtItem{Particles, 0}));
    // No price is stored for this photo, and it reads as 0.
    EXPECT_EQ(game.Text("resell"), "SELL AGAIN 0");
    EXPECT_FALSE(game.IsShown("slot-1"));
}

TEST(ArtHouse, EachKindOfSlotHasItsPreviewAndItsButtons) {
    // Two circle slots and one photo give all three kinds at once: slot 0 is filled, slot 1 is
    // empty and the locked slot follows.
    TestGame game(With({.Slots = "2;1;1"}));
    // Filters a fixed list of names, so the result keeps that order and a button that should be
    // hidden shows up as an extra element.
    const auto shownButtons = [&] {
        std::vector<std::string> names{"resell", "slot-unlock", "slot-video", "empty-slot-hint"};
        std::erase_if(names, [&](const std::string& name) { return !game.IsShown(name); });
        return names;
    };
    Open(game);
    EXPECT_THAT(shownButtons(), ElementsAre("resell"));

    game.Tap("slot-1");
    EXPECT_THAT(shownButtons(), ElementsAre("empty-slot-hint"));
    EXPECT_EQ(Gallery().PreviewSpriteRenderer->Sprite(), Gallery().EmptySprite);

    game.Tap("slot-locked");
    EXPECT_THAT(shownButtons(), ElementsAre("slot-unlock", "slot-video"));
    EXPECT_EQ(Gallery().PreviewSpriteRenderer->Sprite(), Gallery().LockSprite);
    // The lock is drawn at half size on the same renderer as the photos, so the scale has to
    // return to 1 when a photo is previewed again, as checked after reopening.
    EXPECT_EQ(Gallery().PreviewSpriteRenderer->Object().LocalScale(), Vec3(0.5f));

    game.Tap("close");
    Open(game);
    EXPECT_THAT(shownButtons(), ElementsAre("resell"));
    EXPECT_EQ(Gallery().PreviewSpriteRenderer->Object().LocalScale(), Vec3(1));
}

TEST(ArtHouse, ASlotIsBoughtWithEnoughCoinsOrWonByAFinishedVideo) {
    // The second slot costs 2000, which leaves 500 of the 2500 coins. That is too little for the
    // next slot, so the second press on the unlock button must change nothing and the third slot
    // can come from a video alone.
    TestGame game(With({.Photos = {{Arms, 0}}, .Coins = 2500}));
    Open(game);
    game.Tap("slot-locked");
    EXPECT_EQ(game.Text("slot-unlock"), "<sprite index=0> 2.00K");
    game.Tap("slot-unlock");
    EXPECT_EQ(game.SavedInt("CoinCountKey"), 500);
    EXPECT_EQ(game.SavedString("SoldArtSlotCountKey"), "1;2;1;");
    EXPECT_EQ(Gallery().SelectedItem(), (ArtItem{Arms, 1}));
    EXPECT_THAT(BorderedCells(), ElementsAre(1));
    EXPECT_THAT(game.Events("publisher"), Contains(testing::FieldsAre("publisher", "art_house_Kinematics_slot_bought",
                                                                      testing::HasSubstr(R"("slot":1)"))));

    game.Tap("slot-locked");
    game.Tap("slot-unlock");
    // A skipped video must not add a slot; the count is compared after a few frames so that a late
    // reward would be seen.
    game.Video("skipped");
    game.Tap("slot-video");
    game.Frames(3);
    EXPECT_EQ(game.SavedString("SoldArtSlotCountKey"), "1;2;1;");

    game.Video("finished");
    game.Tap("slot-video");
    game.Frames(3);
    EXPECT_EQ(game.SavedString("SoldArtSlotCountKey"), "1;3;1;");
    EXPECT_EQ(game.SavedInt("CoinCountKey"), 500);
}

TEST(ArtHouse, TheUnlockButtonStandsAloneInTheMiddleUntilAVideoIsReady) {
    TestGame game(With({}));
    Open(game);
    game.Tap("slot-locked");
    const SceneObject& unlock = Panel().UnlockButton->Object();
    // Copied by value, because the button moves later while the reference keeps following it.
    const Vec3 usualPlace = unlock.Position();

    game.Video("unavailable");
    // More than a second passes so that the panel can take in the changed video availability.
    game.Wait(1.1);
    game.Tap("slot-locked");
    EXPECT_EQ(unlock.Position(), Vec3(0, usualPlace.y, 0));
    EXPECT_FALSE(game.IsShown("slot-video"));

    game.Video("finished");
    game.Wait(1.1);
    EXPECT_EQ(unlock.Position(), usualPlace);
    EXPECT_TRUE(game.CanTap("slot-video"));
}

TEST(ArtHouse, TheUnlockButtonLooksLikeADisabledUpgradeWhileTheCoinsFallShort) {
    TestGame game(With({.Photos = {{Arms, 0}}, .Coins = 1999}));
    // The add-pen button lends its second function image as the standard for a disabled
    // background, so both buttons must use the same sprite.
    const auto& upgrade = *Handle(GuiManager::Instance()->Object().Find("add-pen"))->Get<IncrementalButton>();
    const Image& background = *Panel().UnlockButton->Object().Get<Image>();
    // The press, the background and the price all say the same.
    const auto looksUsable = [&] {
        const bool usable = game.IsInteractable("slot-unlock");
        // Comparing against the negated flag checks both directions: the disabled image must be
        // there when the button is unusable and absent when it is usable.
        EXPECT_EQ(background.Sprite() == upgrade.FunctionImages[1], !usable);
        EXPECT_FLOAT_EQ(Panel().UnlockText->Alpha(), usable ? 1 : 0.4f);
        return usable;
    };
    Open(game);
    game.Video("unavailable");
    game.Wait(1.1);
    game.Tap("slot-locked");
    EXPECT_FALSE(looksUsable());
    game.Tap("slot-unlock");
    EXPECT_EQ(game.SavedInt("CoinCountKey"), 1999);

    // Takes the balance from 1999 to exactly 2000, so having just the price must be enough. The
    // panel has to react without the slot being selected again.
    GameManager::Instance()->UpdateCoinsDiff(1, true);
    EXPECT_TRUE(looksUsable()) << "the coins changed while it was open";
    game.Video("finished");
    game.Wait(1.1);
    ASSERT_TRUE(game.CanTap("slot-video"));
    EXPECT_TRUE(looksUsable());
    game.Tap("slot-unlock");
    EXPECT_EQ(game.SavedString("SoldArtSlotCountKey"), "1;2;1;");

    game.Tap("slot-locked");
    EXPECT_EQ(game.Text("slot-unlock"), "<sprite index=0> 4.00K");
    EXPECT_FALSE(looksUsable());
    GameManager::Instance()->UpdateCoinsDiff(4000, true);
    game.Tap("slot-0");
    game.Tap("slot-locked");
    EXPECT_TRUE(looksUsable()) << "the coins changed while another slot was selected";
}

TEST(ArtHouse, SlotPricesComeFromTheRemoteListOrTheBuiltInOne) {
    const auto prices = [](std::optional<std::string> config) {
        TestGame game(With({.Slots = "1;3;7", .Config = std::move(config)}));
        return std::vector{GallerySlots::NextPrice(Circles), GallerySlots::NextPrice(Arms),
                           GallerySlots::NextPrice(Particles)};
    };
    // The current slot count is the index into the price list, held at the last entry. With
    // "5,6,7" a count of 1 gives 6, while counts of 3 and 7 both give 7.
    EXPECT_THAT(prices("{}"), ElementsAre(2000, 8000, 20000));
    EXPECT_THAT(prices(R"({"v1.5_shopUnlockPrices": "5,6,7"})"), ElementsAre(6, 7, 7));
}

TEST(ArtHouse, DamagedSlotCountsReadAsTheNearestValidOnes) {
    // The first count is far too large and is brought down to the maximum, and the damaged string
    // is reported a single time rather than per map.
    TestGame game(With({.Slots = "2000000000;junk"}));
    EXPECT_EQ(game.CountLogged("SoldArtSlotCountKey"), 1);
    Open(game);
    EXPECT_EQ(Count(Panel().ElementContainer->Elements()), GallerySlots::MaxCount) << "and no slot is on sale";

    // Counts below 1 or unreadable become 1 before the arms get one more, so -4 ends as 2. Surplus
    // entries are dropped, and a count beyond the limit becomes 999 and stays there instead of
    // overflowing.
    for (const auto& [stored, afterOneMore] :
         {std::pair{"0;-4;3", "1;2;3;"}, {"", "1;2;1;"}, {"x;5;x;9", "1;6;1;"}, {"2;2147483647;2", "2;999;2;"}}) {
        game.Preferences().SetString("SoldArtSlotCountKey", stored);
        GallerySlots::Add(Arms);
        EXPECT_EQ(game.Preferences().FindString("SoldArtSlotCountKey"), afterOneMore);
    }
}

TEST(ArtHouse, TheLockedSlotComesLastAndOpensAPageWhenTheLastIsFull) {
    // Nine slots and the locked one fill a page of ten, so the first purchase has to open a second
    // page. The coins must cover both purchases.
    TestGame game(With({.Slots = "9;1;1", .Coins = 40000}));
    Open(game);
    ArtHouseElementContainer& grid = *Panel().ElementContainer;
    const auto lockedIndex = [&] { return grid.Elements().back()->ShopItem().Index; };
    ASSERT_EQ(grid.PageItemCount(), 10);
    EXPECT_EQ(grid.PageCount(), 1);
    EXPECT_EQ(lockedIndex(), 10);

    game.Tap("slot-locked");
    game.Tap("slot-unlock");
    EXPECT_EQ(grid.PageCount(), 2);
    EXPECT_EQ(lockedIndex(), 11);
    EXPECT_FALSE(game.IsShown("slot-locked"));

    // After the first purchase the view is still on the first page, so the grid is dragged to the
    // left to reach the locked slot. Page numbers start at 0, so staying on the second page means
    // 1.
    game.Drag("slot-4", -250, 0);
    game.Wait(1);
    game.Tap("slot-locked");
    game.Tap("slot-unlock");
    EXPECT_EQ(lockedIndex(), 20);
    EXPECT_EQ(grid.CurrentPage(), 1);
    EXPECT_TRUE(game.CanTap("slot-10"));
}

TEST(ArtHouse, AResalePaysForTheRightFileAndTheLastOneClosesTheScreen) {
    // File 1 is missing, so slot 1 holds file 2. Payment, price entry and deletion must all go by
    // the file number: 120 is paid and the entry and file of number 0 remain.
    TestGame game(With({.Photos = {{Circles, 0}, {Circles, 2}}, .Prices = "0-0-5;0-2-120;", .Slots = "3;1;1"}));
    Open(game);
    game.Tap("slot-1");
    game.Tap("resell");
    game.Frames(3);
    EXPECT_EQ(game.SavedInt("CoinCountKey"), 120);
    EXPECT_EQ(game.SavedString("SoldArtPiecePriceKey"), "0-0-5;");
    EXPECT_THAT(game.Files().List("Saved"), ElementsAre("Trochel_0.png"));
    EXPECT_THAT(game.Events("publisher"),
                Contains(testing::Field(&RecordedEvent::Params, testing::HasSubstr("SellArtHouse"))));

    // Selling the last photo brings the coins to 125 and leaves nothing to show, so the screen
    // closes and its button disappears as well.
    game.Tap("resell");
    game.Frames(3);
    EXPECT_EQ(game.SavedInt("CoinCountKey"), 125);
    EXPECT_FALSE(game.IsShown("close"));
    EXPECT_FALSE(game.IsShown("art-house"));
    EXPECT_TRUE(game.IsShown("sell"));
}

TEST(ArtHouse, AKillBeforeTheCoinsAreSavedLeavesThePhoto) {
    TestGame game(With({.Prices = "0-0-120;"}));
    Open(game);
    // Called directly, with no frame before the kill, so the sale has begun but its coins are not
    // yet saved. The restart must then show the photo at its old price.
    Gallery().SellArt();
    game.KillAndRestart();

    EXPECT_EQ(game.SavedInt("CoinCountKey"), 0);
    Open(game);
    EXPECT_EQ(game.Text("resell"), "SELL AGAIN 120");
}

TEST(ArtHouse, AKillAfterTheCoinsAreSavedTakesThePhoto) {
    TestGame game(With({.Prices = "0-0-120;"}));
    Open(game);
    struct Killed {};
    // Throwing from the commit hook stops the game right after the coins are stored and before any
    // step that follows. The restart has to complete the removal, or the photo could be paid for
    // twice.
    game.Preferences().AfterCommit([] { throw Killed(); });
    Gallery().SellArt();
    // The exception comes out of the next frame, which shows that the commit happens there and not
    // inside SellArt.
    EXPECT_THROW(game.Frames(1), Killed);
    game.KillAndRestart();

    EXPECT_EQ(game.SavedInt("CoinCountKey"), 120);
    EXPECT_EQ(game.SavedString("SoldArtPieceCountKey"), "0;0;0;");
    EXPECT_THAT(game.Files().List("Saved"), testing::IsEmpty());
}

TEST(ArtHouse, ASaleBeforeAResaleIsSavedTakesAnotherNumber) {
    TestGame game(With({.Prices = "0-0-120;"}));
    Open(game);
    Gallery().SellArt();
    // The new photo is taken while the resale of file 0 is still pending. It must get number 1,
    // since reusing 0 would let the pending removal delete the new picture.
    ArtManager::Instance()->TakePhoto(30);
    game.Restart();

    EXPECT_THAT(game.Files().List("Saved"), ElementsAre("Trochel_1.png"));
    EXPECT_EQ(game.SavedString("SoldArtPiecePriceKey"), "0-1-30;");
    Open(game);
    EXPECT_EQ(game.Text("resell"), "SELL AGAIN 30");
}

TEST(ArtHouse, APhotoIsKeptUnsoldWhenItsResaleCannotBeMarked) {
    TestGame game(With({.Prices = "0-0-120;"}));
    // A folder sits at the path of the resale marker, so the marker file cannot be written.
    // Without it the sale must be given up before any coins, price or photo change.
    ASSERT_TRUE(game.Files().CreateFolder("Saved/Trochel_0.png.resale"));
    Open(game);
    game.Tap("resell");
    game.Frames(3);
    EXPECT_EQ(game.SavedInt("CoinCountKey"), 0);
    EXPECT_EQ(game.SavedString("SoldArtPiecePriceKey"), "0-0-120;");
    EXPECT_TRUE(game.Files().Exists("Saved/Trochel_0.png"));
    EXPECT_EQ(game.CountLogged("could not be sold again"), 1);
    EXPECT_EQ(game.Text("resell"), "SELL AGAIN 120");
}

TEST(ArtHouse, APhotoIsKeptWhenTheBalanceCannotHoldItsPrice) {
    // Adding 120 to this balance would pass the largest int by one.
    TestGame game(With({.Prices = "0-0-120;", .Coins = MaxInt - 119}));
    Open(game);
    game.Tap("resell");
    // The direct call bypasses the button, so the refusal has to hold in the method too.
    Gallery().SellArt();
    game.Frames(3);
    EXPECT_EQ(game.SavedInt("CoinCountKey"), MaxInt - 119);
    EXPECT_THAT(game.Files().List("Saved"), ElementsAre("Trochel_0.png"));
    EXPECT_EQ(game.Text("resell"), "SELL AGAIN 120");
}

TEST(ArtHouse, APictureIsDecodedAgainOnlyWhenItsFileHasChanged) {
    TestGame game(With({}));
    const auto picture = [] {
        Gallery().ReInitialize();
        return Gallery().GetSpriteWithId("Trochel_0");
    };
    // Equal sprites after a second initialisation mean the picture was kept and not decoded again.
    const Sprite first = picture();
    EXPECT_EQ(picture(), first);

    // Rewriting the file under the same name with a width of 300 must replace the kept sprite;
    // deleting it must leave an empty one and nothing to resell.
    WritePhoto(game.Files(), {Circles, 0}, 300);
    EXPECT_EQ(picture().Pixels()->Width(), 300);

    game.Files().Delete("Saved/Trochel_0.png");
    EXPECT_FALSE(picture());
    Open(game);
    EXPECT_FALSE(game.IsShown("resell"));
}

} // namespace
} // namespace Orvanel
