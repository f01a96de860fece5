#include "platform/storage/database.h"

#include "platform/log.h"
#include "platform/presenter.h"

#include <sqlite3.h>

namespace qv {
namespace {

// The first write to an empty log waits for the disk. This one takes that wait, so that no save in play does.
constexpr char kStartLog[] = "PRAGMA user_version = 1";

void CheckIntegrity(SqlConnection& sql) {
    const auto verdict = sql.Run("PRAGMA quick_check(1)");
    if (verdict.empty() || verdict[0].Text(0) != "ok") throw SqlError(SQLITE_CORRUPT, "integrity check failed");
}

std::string UnusedName(const std::filesystem::path& file) {
    std::error_code error;
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.damaged-{}", file.string(), number);
        if (!std::filesystem::exists(name, error)) return name;
    }
}

}  // namespace

Database::Database(std::filesystem::path file, const char* schema, PresenterSlot& presenter)
    : _file(std::move(file)), _schema(schema), _presenter(presenter) {
    try {
        Open();
    } catch (const SqlError& error) {
        ReportWriteFault(error.what());
        OpenCopyInMemory();
    }
}

void Database::Open() {
    try {
        OpenFile();
    } catch (const SqlError& error) {
        _sql.reset();
        if (!error.IsDamage() || !SetAside()) throw;
        OpenFile();
    }
}

void Database::OpenFile() {
    _sql.emplace(_file.string(), SqlConnection::Access::ReadWrite);
    _sql->RunScript("PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = OFF");
    CheckIntegrity(*_sql);
    _sql->RunScript("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0");
    _sql->RunScript(_schema);
    _sql->AllowCheckpointOnClose();
    _isOnDisk = true;
    Write([](SqlConnection& sql) { sql.RunScript(kStartLog); });
    _sql->RunScript("PRAGMA synchronous = NORMAL");
}

void Database::OpenCopyInMemory() {
    _isOnDisk = false;
    _sql.emplace(":memory:", SqlConnection::Access::ReadWrite);
    try {
        SqlConnection frozen(_file.string(), SqlConnection::Access::Frozen);
        CheckIntegrity(frozen);
        _sql->CopyFrom(frozen);
        _sql->RunScript(_schema);
    } catch (const SqlError&) {
        _sql.emplace(":memory:", SqlConnection::Access::ReadWrite);
        _sql->RunScript(_schema);
    }
}

bool Database::SetAside() {
    const std::string aside = UnusedName(_file);
    std::error_code error;
    std::filesystem::rename(_file, aside, error);
    if (error) return false;
    std::filesystem::rename(_file.string() + "-wal", aside + "-wal", error);
    LogError("{} is damaged; it is kept as {}, and a new one is begun", _file.string(), aside);
    _presenter.Notify(Notice::SaveDamaged);
    return true;
}

std::optional<std::vector<SqlRow>> Database::Read(const char* statement, std::initializer_list<SqlValue> parameters) {
    try {
        return _sql->Run(statement, parameters);
    } catch (const SqlError& error) {
        LogError("cannot read {}: {}", _file.string(), error.what());
        return std::nullopt;
    }
}

bool Database::Write(const std::function<void(SqlConnection&)>& work) {
    if (!_isOnDisk) return false;
    try {
        _sql->Transact([&] { work(*_sql); });
        _isFaultReported = false;
        return true;
    } catch (const SqlError& error) {
        ReportWriteFault(error.what());
        return false;
    }
}

void Database::Settle() {
    if (!_isOnDisk) return;
    try {
        _sql->RunScript("PRAGMA wal_checkpoint(TRUNCATE)");
        _sql->RunScript(kStartLog);
    } catch (const SqlError& error) {
        ReportWriteFault(error.what());
    }
}

void Database::ReportWriteFault(const char* reason) {
    if (_isFaultReported) return;
    _isFaultReported = true;
    LogError("cannot write {}: {}; play goes on, but progress is not saved", _file.string(), reason);
    _presenter.Notify(Notice::SaveFailed);
}

}  // namespace qv
