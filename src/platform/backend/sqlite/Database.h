#pragma once

#include "platform/services/PreferenceStorage.h"

#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

struct sqlite3;

namespace Orvanel {

class DatabaseError final : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), m_Code(code) {}

    /// The fault is in the file's content, not in its surroundings (permissions, a lock, a full disk).
    bool IsDamage() const;
    /// The index that lets other programs read along could not be made, as on a full disk.
    bool IsSharedIndexFailure() const;

private:
    int m_Code;
};

/// A connection to an SQLite file. Every operation throws `DatabaseError`.
class Database final {
public:
    using Row = std::vector<PreferenceValue>;

    /// Creates the file when there is none.
    explicit Database(const std::string& path);

    /// Runs one statement with its `?` bound to the arguments.
    std::vector<Row> Run(const char* sql, std::span<const PreferenceValue> arguments = {});
    /// Runs the work as one transaction, which is rolled back when it throws.
    void Transact(const std::function<void()>& work);

    /// Whether closing folds the write-ahead log into the file. Off at first: a file may turn out to be damaged.
    void SetTidiesOnClose(bool tidies);
    void SetLockTimeout(int milliseconds);
    bool IsReadOnly() const;

private:
    void Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
};

} // namespace Orvanel
