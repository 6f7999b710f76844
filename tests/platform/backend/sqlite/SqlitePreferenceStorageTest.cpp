/*
 * Runs a preference store on a real database file and damages, locks, starves or kills it between
 * openings. Each call of Open stands for a new start of the game, and PlayTo adds a commit to it.
 * A start from a good save leaves a copy of it in "prefs.db.backup", so after PlayTo(100) and
 * PlayTo(200) the save holds 200 and the copy 100. The tests tell by that difference which of the
 * two files a value came from.
 */
#include "platform/backend/sqlite/SqlitePreferenceStorage.h"

#include "platform/base/Log.h"
#include "platform/services/PreferenceStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Orvanel {
namespace {

namespace fs = std::filesystem;

/// No file can grow beyond a few bytes while this exists.
class FullDisk final {
public:
    // Ignoring SIGXFSZ turns a write past the limit into an ordinary error; by default the signal
    // would end the process. The hard limit stays as it was, because an unprivileged process could
    // not raise it again in the destructor.
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_Before);
        const rlimit limit{16, m_Before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_Before); }

private:
    rlimit m_Before{};
};

class SqliteStorage : public testing::Test {
protected:
    PreferenceStore Open() const { return PreferenceStore(std::make_unique<SqlitePreferenceStorage>(Path)); }

    /// One run of the game that ends with this many coins.
    void PlayTo(int coins) const {
        PreferenceStore store = Open();
        store.SetInt("coins", coins);
        ASSERT_TRUE(store.CommitNow());
    }

    const TempFolder Folder;
    // Built from Folder, which therefore has to be declared first.
    const std::string Path = Folder.PathOf("prefs.db");
    const Log::Capture Logged;
};

TEST_F(SqliteStorage, KeepsTypedValuesAndLeavesThoseOfOtherProgramsAlone) {
    Database outside(Path);
    outside.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    // SQLite accepts a NULL in a TEXT primary key and reads 1e999 as infinity, so the store meets
    // a blob, a NULL value, a NULL key and an infinite number beside one plain integer.
    outside.Run("INSERT INTO prefs VALUES('blob', x'00ff'), ('null', NULL), (NULL, 1), ('huge', 1e999), ('ok', 3)");
    {
        PreferenceStore store = Open();
        EXPECT_EQ(store.FindInt("ok"), 3);
        EXPECT_EQ(store.FindString("blob"), std::nullopt);
        // The smallest int is written as a difference because 2147483648 does not fit an int.
        store.SetInt("int", -2147483647 - 1);
        store.SetFloat("real", 1.0f);
        store.SetFloat("scale", 1.2f);
        store.SetString("text", "12");
        store.SetString("empty", "");
        ASSERT_TRUE(store.CommitNow());
    }
    // The value column has no declared type, so SQLite converts nothing: 1.0f stays a real and
    // "12" a text.
    EXPECT_EQ(outside.Run("SELECT typeof(value) FROM prefs WHERE key IN ('blob', 'int', 'real', 'text') ORDER BY key"),
              (std::vector<Database::Row>{{"blob"}, {"integer"}, {"real"}, {"text"}}));
    EXPECT_EQ(outside.Run("PRAGMA journal_mode"), std::vector<Database::Row>{{"wal"}});

    const PreferenceStore store = Open();
    EXPECT_EQ(store.FindInt("int"), -2147483647 - 1);
    EXPECT_EQ(store.FindFloat("scale"), 1.2f);
    EXPECT_EQ(store.FindString("empty"), "");
    EXPECT_TRUE(Logged.Lines.empty());
}

TEST_F(SqliteStorage, ADamagedSaveIsMovedAsideUntouchedAndTheCopyTakesOver) {
    PlayTo(100);
    PlayTo(200);
    const std::string whole = Folder.Read("prefs.db");
    // In order: empty, foreign, cut after SQLite's 100-byte header, cut after 4096 bytes, one byte
    // short, and overwritten from byte 4096 on with the length unchanged.
    const std::string damages[] = {"",
                                   "not a database",
                                   whole.substr(0, 100),
                                   whole.substr(0, 4096),
                                   whole.substr(0, whole.size() - 1),
                                   whole.substr(0, 4096) + std::string(whole.size() - 4096, '\xff')};
    for (int number = 1; const std::string& damage : damages) {
        Folder.Write("prefs.db", damage);
        // Each round needs the 100 again, so going on from the copy must not use it up.
        EXPECT_EQ(Open().FindInt("coins"), 100) << number;
        EXPECT_EQ(Logged.Count("goes on from the copy"), number);
        ++number;
    }
    for (int number = 1; const std::string& damage : damages) {
        // The files set aside are numbered from 1, and a later one must not replace an earlier
        // one.
        EXPECT_EQ(Folder.Read("prefs.db.damaged-" + std::to_string(number++)), damage);
    }
    PlayTo(300);
    EXPECT_EQ(Open().FindInt("coins"), 300);
}

TEST_F(SqliteStorage, ASaveThatCannotBeWrittenIsRefusedAndLeftInPlace) {
    PlayTo(100);
    fs::permissions(Folder.Path(), fs::perms::all);
    // A plain user owns the file and is bound by owner_read; root becomes another user below and
    // is bound by others_read. The folder is open to both, so the save itself is what refuses the
    // write.
    fs::permissions(Path, fs::perms::owner_read | fs::perms::others_read);
    // Permissions do not bind root.
    constexpr uid_t Nobody = 65534;
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(user == 0 ? Nobody : user), 0);
    EXPECT_THROW(Open(), std::system_error);
    ASSERT_EQ(seteuid(user), 0);
    EXPECT_EQ(SaveFile(Path).Read().at("coins"), PreferenceValue(100));
}

TEST_F(SqliteStorage, AFullDiskLeavesTheLastCopyAndNoHalfOne) {
    PlayTo(100);
    PlayTo(200);
    {
        const FullDisk fullDisk;
        // The save can still be read, but its new copy cannot grow past 16 bytes. The older copy
        // with 100 has to outlive that attempt, and the unfinished ".part" file must go.
        EXPECT_EQ(Open().FindInt("coins"), 200);
    }
    EXPECT_FALSE(fs::exists(Path + ".backup.part"));
    EXPECT_EQ(SaveFile(Path + ".backup").Read().at("coins"), PreferenceValue(100));
}

TEST_F(SqliteStorage, StartsAfreshWithoutAUsableCopyAndWhenTheSaveWasDeleted) {
    Folder.Write("prefs.db", "junk");
    EXPECT_FALSE(Open().HasKey("coins"));
    Folder.Write("prefs.db", "junk");
    Folder.Write("prefs.db.backup", "junk");
    EXPECT_FALSE(Open().HasKey("coins"));
    EXPECT_EQ(Logged.Count("starts afresh"), 2);

    PlayTo(100);
    PlayTo(200);
    fs::remove(Path);
    // A deleted save is not brought back from the copy, although a good one lies beside it.
    EXPECT_FALSE(Open().HasKey("coins"));
}

TEST_F(SqliteStorage, RandomDamageNeverKeepsTheGameFromStartingOrSaving) {
    PlayTo(100);
    const std::string whole = Folder.Read("prefs.db");
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        // Headers lie at the start of a page and content at its end.
        const std::size_t offset = round < 100 ? round : (random() % 3 * 4096 + random() % 240 - 120) % whole.size();
        std::string damaged = whole;
        // The mask is never zero, so the byte is sure to change.
        damaged[offset] ^= static_cast<char>(1 + random() % 255);
        Folder.Write("prefs.db", damaged);
        SCOPED_TRACE(offset);
        PlayTo(round);
    }
}

TEST_F(SqliteStorage, AFullDiskCostsNothingOnceThereIsRoomAgain) {
    enum class Save { None, Whole, Damaged };
    for (const Save save : {Save::None, Save::Whole, Save::Damaged}) {
        if (save == Save::Damaged) {
            Folder.Write("prefs.db", "junk");
        }
        // The enumerators double as the coins each round starts with, as every round adds one: 0,
        // 1, 2. In the last round the save is junk, so its 2 can only come from the copy that the
        // final Open of the round before made.
        const int before = static_cast<int>(save);
        std::optional<FullDisk> full(std::in_place);
        std::optional<PreferenceStore> store = Open();
        const int coins = store->FindInt("coins").value_or(0);
        store->SetInt("coins", coins + 1);
        const bool savedWhileFull = store->CommitNow();
        full.reset();

        EXPECT_EQ(coins, before);
        EXPECT_FALSE(savedWhileFull);
        // The refused change must still be pending in the same store, since nothing sets it again.
        EXPECT_TRUE(store->CommitNow());
        store.reset();
        EXPECT_EQ(Open().FindInt("coins"), before + 1);
    }
}

TEST_F(SqliteStorage, AKillAtAnyMomentLeavesAWholeCommit) {
    for (int round = 0; round < 40; ++round) {
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            // The child never leaves this loop; only the kill ends it. Both values change in one
            // commit, so their sum is zero in any whole save.
            for (PreferenceStore store = Open();; store.CommitNow()) {
                store.SetInt("coins", store.FindInt("coins").value_or(0) - 1);
                store.SetInt("pens", store.FindInt("pens").value_or(0) + 1);
            }
        }
        // The delay grows from 0 to 19.5 ms, so early kills may come before the first commit;
        // hence the defaults of 0 below.
        usleep(round * 500);
        kill(game, SIGKILL);
        // The child has to be gone before this process opens the same file.
        waitpid(game, nullptr, 0);

        const PreferenceStore store = Open();
        EXPECT_EQ(store.FindInt("coins").value_or(0), -store.FindInt("pens").value_or(0));
    }
    EXPECT_TRUE(Logged.Lines.empty());
}

} // namespace
} // namespace Orvanel
