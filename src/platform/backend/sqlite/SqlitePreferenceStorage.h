#pragma once

#include "platform/backend/sqlite/SaveFile.h"

namespace Orvanel {

/// The saved game in an SQLite file, guarded against damage:
///
///     prefs.db             the save
///     prefs.db.backup      a copy of the last save that opened cleanly
///     prefs.db.damaged-N   saves that did not, moved aside untouched
///     prefs.db.recovering  there while the save is being made anew from the copy, so that a kill only delays that
class SqlitePreferenceStorage final : public PreferenceStorage {
public:
    explicit SqlitePreferenceStorage(std::string path) : m_Path(std::move(path)) {}

    /// Throws when the file is out of reach (permissions, another program's lock) rather than damaged.
    PreferenceValues Load() override;
    void Commit(const PreferenceChanges& changes) override;

private:
    /// None when the save is damaged; it has then been moved aside.
    std::optional<PreferenceValues> ReadSave();
    PreferenceValues ReadBackup() const;
    void KeepBackup(const PreferenceValues& values) const;
    void CreateSave();

    std::string m_Path;
    std::optional<SaveFile> m_File;
    /// What a save that is yet to be created starts with.
    PreferenceValues m_InitialValues;
};

} // namespace Orvanel
