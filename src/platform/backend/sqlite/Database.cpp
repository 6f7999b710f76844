/*
 * Wraps an SQLite connection so that results become PreferenceValues and failures become
 * DatabaseErrors. Run prepares a statement, binds its arguments, steps through the rows and copies
 * them out; Transact puts several Runs between BEGIN and COMMIT. Check turns result codes into
 * exceptions, and DatabaseError later sorts those codes into damage and other trouble.
 */
#include "platform/backend/sqlite/Database.h"

#include <sqlite3.h>

namespace Orvanel {
namespace {

// An extended code keeps its primary code in the low byte: SQLITE_IOERR_SHORT_READ is 522, and 522
// & 0xff is 10, SQLITE_IOERR.
constexpr int PrimaryCodeMask = 0xff;

int Bind(sqlite3_stmt* statement, int index, const PreferenceValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC makes SQLite use the string in place, so the arguments must outlive the
        // statement, as they do within Run.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

PreferenceValue ValueAt(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
        const unsigned char* text = sqlite3_column_text(statement, column);
        // Taking the length from SQLite keeps a text whole even with a zero byte inside.
        return std::string(text, text + sqlite3_column_bytes(statement, column));
    }
    default: return {};
    }
}

} // namespace

bool DatabaseError::IsDamage() const {
    // The statements are fixed, so a plain error means that the file lacks the table or its columns.
    const int primary = m_Code & PrimaryCodeMask;
    // The short read is compared by its full code, because other I/O errors share its primary code
    // and do not mean damage.
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR ||
           primary == SQLITE_TOOBIG || m_Code == SQLITE_IOERR_SHORT_READ;
}

bool DatabaseError::IsSharedIndexFailure() const {
    return m_Code == SQLITE_IOERR_SHMOPEN || m_Code == SQLITE_IOERR_SHMSIZE || m_Code == SQLITE_IOERR_SHMMAP;
}

Database::Database(const std::string& path) : m_Connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    // Without SQLITE_OPEN_EXRESCODE only primary codes would come back, and the tests for
    // SQLITE_IOERR_ codes above would never match.
    const int code = sqlite3_open_v2(path.c_str(), &connection,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE, nullptr);
    // SQLite usually hands over a connection even when opening fails. It is owned before the
    // check, so that Check can read its message and it still gets closed.
    m_Connection.reset(connection);
    Check(code);
    // A view in the table's place could compute for ever.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    SetTidiesOnClose(false);
}

std::vector<Database::Row> Database::Run(const char* sql, std::span<const PreferenceValue> arguments) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_Connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    // Placeholders count from 1, hence the increment before binding.
    for (int index = 0; const PreferenceValue& argument : arguments) {
        Check(Bind(statement, ++index, argument));
    }

    std::vector<Row> rows;
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(ValueAt(statement, column));
        }
    }
    // The loop ends on SQLITE_DONE or on an error; an error discards the rows read so far.
    Check(code);
    return rows;
}

void Database::Transact(const std::function<void()>& work) {
    // Takes the write lock at once, so a lock held elsewhere shows before any work is done. It
    // stands outside the try because a failed BEGIN leaves nothing to roll back.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Some failures have rolled back already, so this one's result does not matter.
        sqlite3_exec(m_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::SetTidiesOnClose(bool tidies) {
    // SQLite's switch says the opposite, that there is no checkpoint on close, so the value is
    // inverted.
    sqlite3_db_config(m_Connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, tidies ? 0 : 1, nullptr);
}

void Database::SetLockTimeout(int milliseconds) {
    sqlite3_busy_timeout(m_Connection.get(), milliseconds);
}

bool Database::IsReadOnly() const {
    return sqlite3_db_readonly(m_Connection.get(), "main") == 1;
}

// The message belongs to the connection's latest call, so check a code before making another.
void Database::Check(int code) const {
    if (code != SQLITE_OK && code != SQLITE_DONE) {
        throw DatabaseError(code, sqlite3_errmsg(m_Connection.get()));
    }
}

} // namespace Orvanel
