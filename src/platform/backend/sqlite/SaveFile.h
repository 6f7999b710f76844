#pragma once

#include "platform/backend/sqlite/Database.h"

#include <optional>

namespace Orvanel {

/// One SQLite file with the table `prefs(key, value)`. Its operations throw `DatabaseError` or `std::system_error`.
class SaveFile final {
public:
    /// Makes a file with these values, in place of any that is there. It appears whole or not at all.
    static void Create(const std::string& path, const PreferenceValues& values);

    /// Opens a file that exists and checks all of it, without changing it.
    explicit SaveFile(const std::string& path);

    PreferenceValues Read();
    /// Durable once it returns.
    void Write(const PreferenceChanges& changes);

private:
    void Open(const std::string& path, bool shared);
    void Verify(const std::string& path);

    std::optional<Database> m_Database;
    bool m_ReadyToWrite = false;
};

} // namespace Orvanel
