/*
 * Exercises file operations inside a temporary folder, with paths given relative to it, and
 * expects a failure to come back as false, nullopt or an empty list, not as an exception.
 */
#include "platform/services/DataFolder.h"

#include "platform/base/Log.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Orvanel {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(DataFolder, WritesReplacesListsAndDeletesFiles) {
    const TempFolder folder;
    const DataFolder files(folder.Path());
    EXPECT_THAT(files.List("Saved"), testing::IsEmpty());

    ASSERT_TRUE(files.Write("Saved/b.png", Bytes(50000, 7)));
    ASSERT_TRUE(files.Write("Saved/a.png", Bytes{1, 2, 3}));
    // One byte replaces three, so an overwrite must leave no tail of the longer content.
    ASSERT_TRUE(files.Write("Saved/a.png", Bytes{0}));
    EXPECT_THAT(files.List("Saved"), testing::ElementsAre("a.png", "b.png"));
    EXPECT_EQ(files.Read("Saved/a.png"), Bytes{0});
    EXPECT_EQ(files.Read("Saved/b.png"), Bytes(50000, 7));

    EXPECT_TRUE(files.Delete("Saved/a.png"));
    // Deleting a file that is already gone still counts as success.
    EXPECT_TRUE(files.Delete("Saved/a.png"));
    EXPECT_FALSE(files.Exists("Saved/a.png"));
    EXPECT_EQ(files.Read("Saved/a.png"), std::nullopt);
}

TEST(DataFolder, AFailedWriteSaysSoAndLeavesNothingBehind) {
    const Log::Capture log;
    const TempFolder folder;
    const DataFolder files(folder.Path());
    // A folder in the place of the file is what makes the write fail.
    ASSERT_TRUE(files.CreateFolder("Saved/a.png"));

    EXPECT_FALSE(files.Write("Saved/a.png", Bytes{1}));
    EXPECT_EQ(log.Count("a.png"), 1);
    EXPECT_THAT(files.List("Saved"), testing::IsEmpty());
    EXPECT_EQ(files.Read("Saved/a.png"), std::nullopt);
}

} // namespace
} // namespace Orvanel
