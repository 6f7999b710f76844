#include "platform/backend/sqlite/SaveFile.h"

#include "platform/services/OpenFile.h"

#include <sqlite3.h>

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace Orvanel {
namespace {

namespace fs = std::filesystem;

/// Another program may be looking at the file. The start can wait for it; a frame cannot.
constexpr int StartLockTimeoutMs = 2000;
constexpr int FrameLockTimeoutMs = 5;
constexpr std::uintmax_t SmallestPage = 512;

void Store(Database& database, const std::string& key, const std::optional<PreferenceValue>& value) {
    if (value) {
        database.Run("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", Database::Row{key, *value});
    } else {
        database.Run("DELETE FROM prefs WHERE key = ?", Database::Row{key});
    }
}

/// Nobody reads a draft, so it needs no journal and only the one sync that its caller makes.
void WriteDraft(const std::string& draft, const PreferenceValues& values) {
    Database database(draft);
    database.Run("PRAGMA journal_mode = MEMORY");
    database.Run("PRAGMA synchronous = OFF");
    database.Transact([&] {
        database.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
        for (const auto& [key, value] : values) {
            Store(database, key, value);
        }
    });
    database.Run("PRAGMA journal_mode = WAL");
    database.SetTidiesOnClose(true);
}

} // namespace

void SaveFile::Create(const std::string& path, const PreferenceValues& values) {
    const std::string draft = path + ".part";
    fs::remove(draft);
    try {
        WriteDraft(draft, values);
        OpenFile(draft, O_RDONLY).Sync();
    } catch (...) {
        // On a full disk, half a copy would take the room that the save itself needs.
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    // The log of an earlier file would be replayed into this one.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::remove(path + suffix);
    }
    RenameDurably(draft, path);
}

SaveFile::SaveFile(const std::string& path) {
    // SQLite would take an empty file for a new database and delete the log beside it.
    if (fs::file_size(path) == 0) {
        throw DatabaseError(SQLITE_CORRUPT, "the file is empty");
    }
    try {
        Open(path, true);
    } catch (const DatabaseError& failure) {
        if (!failure.IsSharedIndexFailure()) {
            throw;
        }
        Open(path, false);
    }
}

void SaveFile::Open(const std::string& path, bool shared) {
    m_Database.emplace(path);
    m_Database->SetLockTimeout(StartLockTimeoutMs);
    if (!shared) {
        m_Database->Run("PRAGMA locking_mode = EXCLUSIVE");
    }
    Verify(path);
    m_Database->SetTidiesOnClose(true);
}

void SaveFile::Verify(const std::string& path) {
    if (m_Database->Run("PRAGMA integrity_check(1)") != std::vector<Database::Row>{{"ok"}}) {
        throw DatabaseError(SQLITE_CORRUPT, "its integrity check failed");
    }
    Read();
    if (m_Database->IsReadOnly() && ::access(path.c_str(), W_OK) == 0) {
        throw DatabaseError(SQLITE_CORRUPT, "its header forbids writing");
    }

    // SQLite reads the missing end of a cut page as zeros. While there is a log, the page may be whole in there.
    const bool hasLog = fs::exists(path + "-wal") && fs::file_size(path + "-wal") > 0;
    if (!hasLog && fs::file_size(path) % SmallestPage != 0) {
        throw DatabaseError(SQLITE_CORRUPT, "the file is cut short");
    }
}

PreferenceValues SaveFile::Read() {
    PreferenceValues values;
    for (Database::Row& row : m_Database->Run("SELECT key, value FROM prefs")) {
        if (const auto* key = std::get_if<std::string>(&row[0])) {
            values[*key] = std::move(row[1]);
        }
    }
    return values;
}

void SaveFile::Write(const PreferenceChanges& changes) {
    if (!m_ReadyToWrite) {
        m_Database->SetLockTimeout(FrameLockTimeoutMs);
        m_Database->Run("PRAGMA journal_mode = WAL");
        m_Database->Run("PRAGMA synchronous = FULL");
        m_ReadyToWrite = true;
    }
    m_Database->Transact([&] {
        for (const auto& [key, value] : changes) {
            Store(*m_Database, key, value);
        }
    });
}

} // namespace Orvanel
