/*
 * Checks that the photos of sold drawings and the saved records about them agree. A file name
 * carries the map and a number, one preference string holds a count for each map, and another
 * lists entries of map, number and price. The tests seed files and preferences, let the game start
 * or sell, and then compare both sides, also after kills, restarts and files that cannot be read
 * or written.
 */
#include "collections/ArtManager.h"

#include "core/Registry.h"
#include "economy/IncrementalButton.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Png.h"
#include "platform/scene/SceneObject.h"
#include "screens/GuiManager.h"
#include "support/QuietGame.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Orvanel {
namespace {

using Files = std::map<std::string, std::string>;

// A small complete picture. Cut short, its bytes make a file that exists but cannot be decoded.
std::string Picture() {
    return *Png::Encode(Bitmap(4, 4));
}

/// The files are there before the first start only.
TestGameOptions WithArtHouse(PreferenceValues saved, const Files& files = {}) {
    TestGameOptions options = QuietGame(std::move(saved), R"("v1.5_useArtHouseButton": 1)");
    // The first call takes the files out of the shared map, so a later call finds none and leaves
    // the folder as the test made it. The shared pointer lets the lambda empty the map without
    // being mutable.
    options.Prepare = [files = std::make_shared<Files>(files)](Services& services) {
        for (const auto& [name, bytes] : std::exchange(*files, {})) {
            ASSERT_TRUE(services.Files->Write(name, std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
        }
    };
    return options;
}

TEST(ArtManager, APhotoShowsTheDrawingCentredOnItsGround) {
    TestGame game(WithArtHouse({{"PenCountKey", 4}}));
    game.Wait(18);
    ArtManager::Instance()->TakePhoto(120);
    game.Frames(1);
    // One photo on the first map and none on the other two. The price entry below reads as map 0,
    // number 0, price 120.
    EXPECT_EQ(game.SavedString("SoldArtPieceCountKey"), "1;0;0;");
    EXPECT_EQ(game.SavedString("SoldArtPiecePriceKey"), "0-0-120;");

    const std::vector<std::uint8_t> file = game.Files().Read("Saved/Trochel_0.png").value();
    // A PNG starts with 8 bytes of signature, 4 of length, 4 of chunk type and 4 each for width
    // and height, which puts the bit depth at byte 24 and the colour type at 25.
    EXPECT_EQ(file.at(24), 16) << "bits a channel";
    EXPECT_EQ(file.at(25), 6) << "RGBA";
    const Bitmap photo = Png::Decode(std::string(file.begin(), file.end())).value();
    // Starts inside out, so that the first drawn pixel sets both corners.
    Box2 drawn{Vec2(1), Vec2(0)};
    for (int y = 0; y < photo.Height(); ++y) {
        for (int x = 0; x < photo.Width(); ++x) {
            // Places are fractions of the photo, so the checks below hold for whatever size it
            // has.
            const Vec2 place = Vec2(x, y) / Vec2(photo.Width(), photo.Height());
            // The corner pixel stands for the ground; whatever differs from it counts as drawn.
            if (photo.At(x, y) != photo.At(0, 0)) {
                drawn = {glm::min(drawn.Min, place), glm::max(drawn.Max, place)};
            }
        }
    }
    EXPECT_LT(glm::distance(drawn.Center(), Vec2(0.5f)), 0.01f);
    // The drawing may fill from 0.86 to 0.98 of each side.
    EXPECT_NEAR(drawn.Size().x, 0.92f, 0.06f);
    EXPECT_NEAR(drawn.Size().y, 0.92f, 0.06f);
}

TEST(ArtManager, NumbersFillGapsUntilTheGalleryIsFull) {
    TestGame game(WithArtHouse({{"SoldArtSlotCountKey", "4;1;1"}},
                               {{"Saved/Trochel_0.png", Picture()}, {"Saved/Trochel_2.png", Picture()}}));
    // Numbers 0 and 2 are taken and the map has four slots. The photo for 10 gets number 1, the
    // one for 20 gets 3, and the one for 30 finds no room.
    for (const int price : {10, 20, 30}) {
        ArtManager::Instance()->TakePhoto(price);
    }
    game.Frames(1);
    EXPECT_EQ(game.SavedString("SoldArtPieceCountKey"), "4;0;0;");
    EXPECT_EQ(game.SavedString("SoldArtPiecePriceKey"), "0-1-10;0-3-20;");
    EXPECT_EQ(game.Files().List("Saved").size(), 4u);
}

TEST(ArtManager, StartBringsCountsAndPricesInLineWithTheReadableFiles) {
    // Only Kinematics_0 and Kinematics_5 count. The first file is cut off, "05" is not how the
    // number 5 is written, and the notes are no photo.
    const Files files{{"Saved/Trochel_0.png", Picture().substr(0, 40)},
                      {"Saved/Kinematics_0.png", Picture()},
                      {"Saved/Kinematics_5.png", Picture()},
                      {"Saved/Kinematics_05.png", Picture()},
                      {"Saved/notes", "x"}};
    TestGame game(WithArtHouse(
        {{"SoldArtPieceCountKey", "1;x;7;9"}, {"SoldArtPiecePriceKey", "0-0-120;junk;1-5;1-0-80;2-0-x;2-1-60;9-0-1;"}},
        files));
    EXPECT_EQ(game.SavedString("SoldArtPieceCountKey"), "0;2;0;");
    // Only one price survives: 0-0 has a broken file, 2-1 has no file, 9 is no map, and the rest
    // are malformed.
    EXPECT_EQ(game.SavedString("SoldArtPiecePriceKey"), "1-0-80;");
    EXPECT_EQ(ArtManager::Instance()->PhotoNumbers(Maps::Kinematics), (std::vector{0, 5}));
    // Files that do not count are left where they are.
    EXPECT_EQ(game.Files().List("Saved").size(), files.size());

    // The broken file no longer blocks the map's only slot.
    ArtManager::Instance()->TakePhoto(7);
    EXPECT_EQ(ArtManager::Instance()->GetPhotoPrice({Maps::Trochel, 0}), 7);
}

TEST(ArtManager, AKilledSaleComesBackWholeOrNotAtAll) {
    // A type of its own, so that no other exception can pass for the kill.
    struct Killed {};
    for (const bool isCommitted : {false, true}) {
        SCOPED_TRACE(isCommitted ? "killed once the sale was saved" : "killed before the sale was saved");
        TestGame game(WithArtHouse({}));
        game.Wait(8);
        ASSERT_TRUE(game.CanTap("sell"));
        // Read before the press, while the button still shows what this sale pays.
        const int price = std::stoi(game.Text("sell"));
        if (isCommitted) {
            // Runs first of what waits for the commit, and ends the game there.
            game.Preferences().AfterCommit([] { throw Killed(); });
        }
        // The press sells; the frame's end saves the sale.
        Handle(GuiManager::Instance()->Object().Find("sell"))->Get<IncrementalButton>()->PointerDown();
        // In the other case no frame runs after the press, so the sale is still unsaved when the
        // game is killed.
        if (isCommitted) {
            EXPECT_THROW(game.Frames(1), Killed);
        }
        game.KillAndRestart();

        using Names = std::vector<std::string>;
        // The photo, the coins, the count and the price must tell the same story. After the commit
        // all four are there, though the kill came before the work waiting on it was done, so the
        // restart has to finish the sale.
        EXPECT_EQ(game.Files().List("Saved"), isCommitted ? Names{"Trochel_0.png"} : Names{});
        EXPECT_EQ(game.SavedInt("CoinCountKey").value_or(0), isCommitted ? price : 0);
        EXPECT_EQ(game.SavedString("SoldArtPieceCountKey"), isCommitted ? "1;0;0;" : "0;0;0;");
        EXPECT_EQ(game.SavedString("SoldArtPiecePriceKey"), isCommitted ? fmt::format("0-0-{};", price) : "");
    }
}

TEST(ArtManager, AStartLeavesNoDraftOrMarkBehind) {
    TestGame game(
        WithArtHouse({{"SoldArtPiecePriceKey", "0-0-10;"}}, {{"Saved/Trochel_0.png", Picture()},
                                                             {"Saved/Trochel_0.png.sale", ""},
                                                             {"Saved/Trochel_1.png.part", Picture().substr(0, 30)},
                                                             {"Saved/Kinematics_2.png.resale", ""},
                                                             {"Saved/Rotating2D_0.png.sale.part", ""},
                                                             {"Saved/notes", "x"}}));
    // Drafts and marks go, whichever map they belong to, while the finished photo and the
    // unrelated file stay.
    EXPECT_EQ(game.Files().List("Saved"), (std::vector<std::string>{"Trochel_0.png", "notes"}));
    // No count was saved, so this one comes from the photo that was found.
    EXPECT_EQ(game.SavedString("SoldArtPieceCountKey"), "1;0;0;");
    EXPECT_EQ(game.SavedString("SoldArtPiecePriceKey"), "0-0-10;");
}

TEST(ArtManager, PhotosThatCannotBeReadKeepTheirCountsAndPrices) {
    namespace fs = std::filesystem;
    // These records must come through the first two restarts unchanged.
    const PreferenceValues saved{{"SoldArtPieceCountKey", "2;0;1;"}, {"SoldArtPiecePriceKey", "0-0-120;0-1-60;2-0-9;"}};
    TestGame game(WithArtHouse(saved, {{"Saved/Trochel_0.png", Picture()},
                                       {"Saved/Trochel_1.png", Picture()},
                                       {"Saved/Rotating2D_0.png", Picture()}}));
    const fs::path folder = game.Files().PathOf("Saved");
    // Too large to be read, as an I/O error would leave it: it is there, and may be read another time.
    fs::resize_file(game.Files().PathOf("Saved/Trochel_1.png"), (64 << 20) + 1);

    // Something in the way that even the system cannot list, whoever runs the game.
    fs::rename(folder, folder.string() + ".away");
    // The link points to itself, so following it fails for any user.
    fs::create_symlink("Saved", folder);
    game.Restart();
    EXPECT_EQ(game.CountLogged("Cannot read the folder"), 1);
    // A folder that cannot be listed is not taken for an empty one, which would have wiped the
    // counts.
    EXPECT_EQ(game.SavedString("SoldArtPieceCountKey"), "2;0;1;");
    EXPECT_EQ(game.SavedString("SoldArtPiecePriceKey"), "0-0-120;0-1-60;2-0-9;");

    // Removes the link itself; the real folder is still under its other name.
    fs::remove(folder);
    fs::rename(folder.string() + ".away", folder);
    // The folder can be listed again, but Trochel_1 is one byte over 64 MiB. It still counts,
    // because it is there.
    game.Restart();
    EXPECT_EQ(game.SavedString("SoldArtPieceCountKey"), "2;0;1;");
    EXPECT_EQ(game.SavedString("SoldArtPiecePriceKey"), "0-0-120;0-1-60;2-0-9;");
    EXPECT_EQ(ArtManager::Instance()->GetPhotoPrice({Maps::Rotating2D, 0}), 9);

    // Only a photo that is known to be gone loses its price.
    fs::remove(game.Files().PathOf("Saved/Trochel_1.png"));
    game.Restart();
    // Trochel goes from 2 to 1 and loses the entry 0-1-60; the other entries stay.
    EXPECT_EQ(game.SavedString("SoldArtPieceCountKey"), "1;0;1;");
    EXPECT_EQ(game.SavedString("SoldArtPiecePriceKey"), "0-0-120;2-0-9;");
}

TEST(ArtManager, ASalePaysWhenItsPhotoCannotBeWrittenOrIsNotWanted) {
    // The number is how many complaints the log should hold. A photo that cannot be written gives
    // one, and a game set up without the art house gives none.
    const std::vector<std::pair<TestGameOptions, int>> cases{
        {WithArtHouse({}, {{"Saved", "a file in the folder's way"}}), 1},
        {{.Saved = {{"TutorialFinishedKey", 1}}, .RemoteConfig = "{}"}, 0}};
    for (const auto& [options, complaints] : cases) {
        TestGame game(options);
        game.Wait(8);
        game.Tap("sell");
        // An empty optional compares less than 0, so this also fails when no coins were saved at
        // all.
        EXPECT_GT(game.SavedInt("CoinCountKey"), 0);
        EXPECT_EQ(game.SavedString("SoldArtPieceCountKey"), "0;0;0;");
        EXPECT_EQ(game.SavedString("SoldArtPiecePriceKey"), "");
        EXPECT_TRUE(game.Files().List("Saved").empty());
        EXPECT_EQ(game.CountLogged("could not be saved"), complaints);
    }
}

TEST(ArtManager, FramesTheActiveMap) {
    TestGame game(WithArtHouse({}));
    ArtManager& store = *ArtManager::Instance();
    // The active map is set before the store is told of the change, so that it frames the new map
    // and not the last one.
    const auto sizeOn = [&store](Maps map) {
        Registry::ActiveMapIndex.Set(IndexOf(map));
        store.OnMapChanged();
        return store.RenderCamera->OrthographicSize;
    };
    // Each map's size in the registry is set before its framing is asked for, since the camera is
    // read right after the change.
    Registry::Rotating2DMapParticleScale.Set(1.5f);
    EXPECT_FLOAT_EQ(sizeOn(Maps::Rotating2D), 0.7f);
    EXPECT_FLOAT_EQ(store.RenderCamera->Object().Position().z, 1.4f);
    Registry::ArmCount.Set(3);
    EXPECT_FLOAT_EQ(sizeOn(Maps::Kinematics), 32);
    Registry::ScaleCount.Set(12);
    EXPECT_FLOAT_EQ(sizeOn(Maps::Trochel), 2.7f);
    // The depth of 1.4 used for Rotating2D must not carry over to this map.
    EXPECT_FLOAT_EQ(store.RenderCamera->Object().Position().z, 0);
}

} // namespace
} // namespace Orvanel
