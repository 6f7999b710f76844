/*
 * Keeps the preferences in a save file with a backup beside it, and recovers from a damaged save.
 * Load reads the save and refreshes the backup from it; a damaged save is moved aside and a new
 * one is made from the backup. A marker file records an unfinished recovery, so that a later start
 * can take it up again. Commit writes to the open save, and first creates it if Load could not.
 */
#include "platform/backend/sqlite/SqlitePreferenceStorage.h"

#include "platform/base/Log.h"
#include "platform/services/OpenFile.h"

#include <filesystem>

#include <fcntl.h>

namespace Orvanel {
namespace {

namespace fs = std::filesystem;

constexpr const char* BackupSuffix = ".backup";
// Only the presence of this file counts: a damaged save was found and its replacement is not yet
// known to be in place.
constexpr const char* RecoveringSuffix = ".recovering";

/// SQLite would settle for reading, and the player would play on with nothing ever saved.
void RequireWritable(const std::string& path) {
    const OpenFile probe(path, O_RDWR);
}

/// Returns the new path. The log goes along, since it holds the newest values.
std::string MoveAside(const std::string& path) {
    std::string aside;
    // Finds the first free number: with .damaged-1 taken, the file becomes .damaged-2.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = path + ".damaged-" + std::to_string(number);
    }
    fs::rename(path, aside);
    for (const char* suffix : {"-wal", "-journal"}) {
        if (fs::exists(path + suffix)) {
            fs::rename(path + suffix, aside + suffix);
        }
    }
    return aside;
}

} // namespace

PreferenceValues SqlitePreferenceStorage::Load() {
    if (fs::exists(m_Path)) {
        RequireWritable(m_Path);
        if (std::optional<PreferenceValues> values = ReadSave()) {
            // A marker can be left over if the program stopped after the new save was made. Kept,
            // it would bring back the backup if the save were ever missing.
            fs::remove(m_Path + RecoveringSuffix);
            KeepBackup(*values);
            return std::move(*values);
        }
    }
    // Reached with no save in place. Without the marker this is a first start, and the initial
    // values stand.
    if (fs::exists(m_Path + RecoveringSuffix)) {
        m_InitialValues = ReadBackup();
    }
    try {
        CreateSave();
    } catch (const std::exception& failure) {
        // Not fatal: m_File stays empty, and Commit tries again with the same initial values.
        Log::Error("Cannot create {} yet: {}", m_Path, failure.what());
    }
    return m_InitialValues;
}

void SqlitePreferenceStorage::Commit(const PreferenceChanges& changes) {
    if (!m_File) {
        CreateSave();
    }
    m_File->Write(changes);
}

std::optional<PreferenceValues> SqlitePreferenceStorage::ReadSave() {
    try {
        return m_File.emplace(m_Path).Read();
    } catch (const DatabaseError& failure) {
        // Closes the connection before the file is moved; it can still be open if Read was what
        // failed.
        m_File.reset();
        if (!failure.IsDamage()) {
            // A lock or a full disk says nothing against the content, so the save stays where it
            // is.
            throw;
        }
        // The marker must come before the move. If the program stopped between the two in the
        // other order, the next Load would find neither save nor marker and pass over the backup.
        OpenFile(m_Path + RecoveringSuffix, O_WRONLY | O_CREAT).Sync();
        const std::string aside = MoveAside(m_Path);
        Log::Error("The saved game {} is damaged ({}) and was moved to {}", m_Path, failure.what(), aside);
        return std::nullopt;
    }
}

PreferenceValues SqlitePreferenceStorage::ReadBackup() const {
    const std::string backup = m_Path + BackupSuffix;
    if (!fs::exists(backup)) {
        Log::Warning("There is no copy of the saved game, so the game starts afresh.");
        return {};
    }
    try {
        PreferenceValues values = SaveFile(backup).Read();
        Log::Warning("The game goes on from the copy {}", backup);
        return values;
    } catch (const DatabaseError& failure) {
        if (!failure.IsDamage()) {
            // The marker is still there, so the next start tries the backup again instead of
            // starting afresh.
            throw;
        }
        Log::Error("The copy is damaged too and was moved to {}; the game starts afresh.", MoveAside(backup));
        return {};
    }
}

void SqlitePreferenceStorage::KeepBackup(const PreferenceValues& values) const {
    try {
        // Made only from values that Load has just read from a checked save, so a damaged one does
        // not replace the last good copy.
        SaveFile::Create(m_Path + BackupSuffix, values);
    } catch (const std::exception& failure) {
        Log::Warning("Cannot keep a copy of the saved game: {}", failure.what());
    }
}

void SqlitePreferenceStorage::CreateSave() {
    SaveFile::Create(m_Path, m_InitialValues);
    // Removed only once the new save is in place, so that a failed Create leaves the recovery
    // pending.
    fs::remove(m_Path + RecoveringSuffix);
    m_File.emplace(m_Path);
}

} // namespace Orvanel
