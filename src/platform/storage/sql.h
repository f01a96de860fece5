#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace qv {

using SqlValue = std::variant<std::int64_t, std::string>;

struct SqlRow {
    std::vector<SqlValue> columns;

    // A column of the other type reads as 0 or as empty.
    std::int64_t Integer(std::size_t column) const;
    std::string Text(std::size_t column) const;
};

class SqlError : public std::runtime_error {
public:
    SqlError(int code, const char* message) : std::runtime_error(message), _code(code) {}

    // The fault is in the file's content, and not in the disk under it.
    bool IsDamage() const;
    // The disk failed to do what was asked of it, which it may do when asked again.
    bool IsDiskFault() const;

private:
    int _code;
};

// One SQLite connection. Every operation throws SqlError.
class SqlConnection {
public:
    enum class Access { ReadWrite, Frozen };

    SqlConnection(const std::string& file, Access access);

    void RunScript(const char* statements);
    std::vector<SqlRow> Run(const char* statement, std::initializer_list<SqlValue> parameters = {});
    void Transact(const std::function<void()>& work);
    void CopyFrom(SqlConnection& source);
    // The file was removed, renamed or replaced since it was opened, so that what is written here is no longer in it.
    bool HasMoved() const;

    // Until this is called, closing leaves the file exactly as it was found.
    void AllowCheckpointOnClose();

private:
    void Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

}  // namespace qv
