/*
 * Drives a preference store over a storage kept in memory, so that a test can choose what is
 * loaded, inspect the commits and make them fail. The store answers reads from its own values;
 * changes reach the storage in batches, as the difference from what was last committed. Flush only
 * asks for a commit, which the end of the frame carries out, while CommitNow does it at once.
 */
#include "platform/services/PreferenceStore.h"

#include "platform/base/Log.h"

#include <gmock/gmock.h>

namespace Orvanel {
namespace {

using testing::ElementsAre;

struct Disk {
    PreferenceValues Initial;
    std::vector<PreferenceChanges> Commits;
    bool IsFull = false;
};

class StorageOn final : public PreferenceStorage {
public:
    explicit StorageOn(Disk& disk) : m_Disk(disk) {}

    PreferenceValues Load() override { return m_Disk.Initial; }
    void Commit(const PreferenceChanges& changes) override {
        if (m_Disk.IsFull) {
            throw std::runtime_error("disk full");
        }
        m_Disk.Commits.push_back(changes);
    }

private:
    // A reference, because the store owns this object while the test keeps the Disk; each test
    // declares the Disk first so that it outlives the store.
    Disk& m_Disk;
};

TEST(PreferenceStore, AValueOfAnotherKindIsPresentButDoesNotRead) {
    // 1 << 31 is 2147483648, one more than a 32-bit int can hold, so it must be refused and not
    // wrapped.
    Disk disk{{{"text", "7"}, {"real", 7.5}, {"huge", std::int64_t{1} << 31}, {"blob", {}}, {"int", -7}}};
    const PreferenceStore store(std::make_unique<StorageOn>(disk));

    for (const char* key : {"text", "real", "huge", "blob"}) {
        EXPECT_TRUE(store.HasKey(key)) << key;
        EXPECT_EQ(store.FindInt(key), std::nullopt) << key;
    }
    EXPECT_FALSE(store.HasKey("absent"));
    EXPECT_EQ(store.FindInt("int"), -7);
    EXPECT_EQ(store.FindFloat("int"), -7.0f);
    EXPECT_EQ(store.FindFloat("text"), std::nullopt);
    EXPECT_EQ(store.FindString("int"), std::nullopt);
}

TEST(PreferenceStore, AFlushCommitsTheWholeFrameOnceAndOnlyWhatChanged) {
    Disk disk{{{"coins", 10}, {"old", "x"}}};
    PreferenceStore store(std::make_unique<StorageOn>(disk));

    store.SetInt("coins", 5);
    store.EndFrame();
    EXPECT_THAT(disk.Commits, testing::IsEmpty());

    store.Flush();
    store.SetString("pens", "1,1,");
    store.Flush();
    // Set after both flushes but before the frame ends, so it joins the same commit.
    store.SetFloat("scale", 1.5f);
    store.EndFrame();

    store.SetInt("coins", 99);
    // Back to the committed 5, which leaves the next flush nothing to write.
    store.SetInt("coins", 5);
    store.Flush();
    store.EndFrame();

    store.DeleteAll();
    // Restores the committed value after the deletion, so coins is missing from the second commit
    // while the other three keys are removed.
    store.SetInt("coins", 5);
    store.CommitNow();

    EXPECT_THAT(disk.Commits,
                ElementsAre(PreferenceChanges{{"coins", 5}, {"pens", "1,1,"}, {"scale", 1.5}},
                            PreferenceChanges{{"old", std::nullopt}, {"pens", std::nullopt}, {"scale", std::nullopt}}));
}

TEST(PreferenceStore, AFailedCommitIsLoggedOnceAndRetriedUntilItSucceeds) {
    const Log::Capture log;
    Disk disk{.IsFull = true};
    PreferenceStore store(std::make_unique<StorageOn>(disk));
    int afterCommit = 0;
    const auto runSeconds = [&](int seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            store.EndFrame();
        }
    };

    store.SetInt("coins", 5);
    store.AfterCommit([&] { ++afterCommit; });
    runSeconds(5);
    EXPECT_FALSE(store.CommitNow());
    EXPECT_EQ(afterCommit, 0);
    EXPECT_EQ(store.FindInt("coins"), 5);
    EXPECT_EQ(log.Count("disk full"), 1);

    disk.IsFull = false;
    // No new request is made here: the frames alone must retry the pending change.
    runSeconds(5);
    EXPECT_THAT(disk.Commits, ElementsAre(PreferenceChanges{{"coins", 5}}));
    EXPECT_EQ(afterCommit, 1);
}

} // namespace
} // namespace Orvanel
