/*
 * Wraps SQLite so that handles and statements free themselves and failing codes become SqlError.
 * Run prepares, binds, steps and collects rows in one call, so no statement outlives it; Transact
 * groups such calls and undoes them when one throws.
 */
#include "platform/storage/sql.h"

#include "platform/net/url.h"

#include <sqlite3.h>

namespace qv {
namespace {

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    const auto& text = std::get<std::string>(value);
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must outlive the
    // statement. Run ensures this: it finalizes the statement before its parameters go.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

SqlValue ReadColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
        return std::int64_t{sqlite3_column_int64(statement, column)};
    }
    // Null stands for an SQL NULL or an empty blob; both read as an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

SqlRow ReadRow(sqlite3_stmt* statement) {
    SqlRow row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) row.columns.push_back(ReadColumn(statement, i));
    return row;
}

}  // namespace

std::int64_t SqlRow::Integer(std::size_t column) const {
    const auto* number = std::get_if<std::int64_t>(&columns.at(column));
    return number ? *number : 0;
}

std::string SqlRow::Text(std::size_t column) const {
    const auto* text = std::get_if<std::string>(&columns.at(column));
    return text ? *text : std::string();
}

// SQLITE_ERROR counts too: it is what a statement gets when the file lacks a table or column that
// it names.
bool SqlError::IsDamage() const {
    return _code == SQLITE_CORRUPT || _code == SQLITE_NOTADB || _code == SQLITE_ERROR;
}

bool SqlError::IsDiskFault() const {
    return _code == SQLITE_IOERR;
}

SqlConnection::SqlConnection(const std::string& file, Access access) : _handle(nullptr, sqlite3_close) {
    const bool isFrozen = access == Access::Frozen;
    // Encoding keeps a '?' or '#' in the path from being read as part of the URI. An immutable
    // file is opened without locks or checks for change.
    const std::string uri = "file:" + PercentEncode(file) + (isFrozen ? "?immutable=1" : "");
    const int flags = isFrozen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(uri.c_str(), &handle, flags | SQLITE_OPEN_URI, nullptr);
    // Owned before the check, because SQLite usually hands out a handle even when opening fails;
    // it holds the message and must still be closed.
    _handle.reset(handle);
    Check(code);
    // By default the last connection to close would move the write-ahead log into the database
    // file.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void SqlConnection::AllowCheckpointOnClose() {
    sqlite3_db_config(_handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SqlConnection::RunScript(const char* statements) {
    Check(sqlite3_exec(_handle.get(), statements, nullptr, nullptr, nullptr));
}

std::vector<SqlRow> SqlConnection::Run(const char* statement, std::initializer_list<SqlValue> parameters) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_handle.get(), statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);

    int index = 0;
    for (const SqlValue& parameter : parameters) Check(Bind(prepared, ++index, parameter));

    std::vector<SqlRow> rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
    // The loop ends on any code but a row; a fault midway throws and the rows read so far are
    // dropped.
    Check(code);
    return rows;
}

void SqlConnection::Transact(const std::function<void()>& work) {
    // Outside the try, so a BEGIN that fails rolls nothing back.
    RunScript("BEGIN");
    try {
        work();
        RunScript("COMMIT");
    } catch (...) {
        // Unchecked, since SQLite has already rolled back after some faults.
        sqlite3_exec(_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqlConnection::CopyFrom(SqlConnection& source) {
    sqlite3_backup* backup = sqlite3_backup_init(_handle.get(), "main", source._handle.get(), "main");
    // A failed init leaves its error in the destination connection, not in the source.
    if (!backup) return Check(sqlite3_errcode(_handle.get()));
    sqlite3_backup_step(backup, -1);
    Check(sqlite3_backup_finish(backup));
}

bool SqlConnection::HasMoved() const {
    int hasMoved = 0;
    // A file system layer that cannot answer counts as not moved.
    return sqlite3_file_control(_handle.get(), "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved) == SQLITE_OK && hasMoved != 0;
}

void SqlConnection::Check(int code) const {
    if (code != SQLITE_OK && code != SQLITE_DONE) throw SqlError(code, sqlite3_errmsg(_handle.get()));
}

}  // namespace qv
