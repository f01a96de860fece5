#include "platform/storage/database.h"

#include "platform/log.h"
#include "platform/presenter.h"
#include "platform/storage/files.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <set>

namespace qv {
namespace {

// Written when the file is opened, so that one that cannot be written is known, and reported, from the start.
constexpr char kStartLog[] = "PRAGMA user_version = 1";

// A disk that fails one read mostly gives it at the next; one that fails this many times running is failing.
constexpr int kAttempts = 3;

// How the integrity check names a page that the disk would not give.
constexpr std::string_view kUnreadablePage = "unable to get the page. error code=";

// What stopped the check: damage, or the disk failing under it.
int FaultOf(std::string_view verdict) {
    const auto found = verdict.find(kUnreadablePage);
    if (found == std::string_view::npos) return SQLITE_CORRUPT;
    const std::string_view number = verdict.substr(found + kUnreadablePage.size());
    int code = SQLITE_CORRUPT;
    std::from_chars(number.data(), number.data() + number.size(), code);
    constexpr int kPrimaryCode = 0xff;
    return code & kPrimaryCode;
}

void CheckIntegrity(SqlConnection& sql) {
    const auto verdict = sql.Run("PRAGMA quick_check(1)");
    const std::string text = verdict.empty() ? std::string() : verdict[0].Text(0);
    if (text == "ok") return;
    const int fault = FaultOf(text);
    throw SqlError(fault, fault == SQLITE_CORRUPT ? "integrity check failed" : "a page could not be read");
}

// Does `work` again while the disk fails under it, up to kAttempts times in all.
template <class Work>
auto Retrying(const std::filesystem::path& file, const Work& work) {
    for (int attempt = 1;; ++attempt) {
        try {
            return work();
        } catch (const SqlError& error) {
            if (!error.IsDiskFault() || attempt == kAttempts) throw;
            LogWarning("{}: {}; trying again", file.string(), error.what());
        }
    }
}

// SQLite opens the file and its journals by name, and a pipe among them would stall the game at its first read.
void RefuseOddFiles(const std::filesystem::path& file) {
    if (IsNoRegularFile(file)) throw SqlError(SQLITE_CANTOPEN, "it is no regular file");
    for (const char* suffix : {"-wal", "-journal"}) {
        const std::string log = file.string() + suffix;
        if (!IsNoRegularFile(log)) continue;
        throw SqlError(SQLITE_CANTOPEN, fmt::format("its log {} is no regular file", log).c_str());
    }
}

// A folder of this process's own, gone with it. The temporary folder is shared with every user of the machine, so the
// name is one that nobody can have taken before.
struct ScratchFolder {
    ScratchFolder() {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "quarn-vexmere-XXXXXX").string();
        if (!error && mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder() {
        std::error_code error;
        if (!path.empty()) std::filesystem::remove_all(path, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path path;
};

std::set<std::string> TablesOf(SqlConnection& sql) {
    std::set<std::string> names;
    for (const SqlRow& row : sql.Run("SELECT name FROM sqlite_schema WHERE type = 'table'")) names.insert(row.Text(0));
    return names;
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
        _isOnDisk = false;
        ReportFault("open", error.what());
        OpenCopyInMemory();
    }
}

void Database::Open() {
    try {
        Retrying(_file, [this] { OpenFile(); });
    } catch (const SqlError& error) {
        _sql.reset();
        if (!error.IsDamage()) throw;
        // A log that spoils a file which is whole without it is another database's, or damaged itself: it goes, and the
        // file, which holds every save, stays. With no log left beside it, the file is read again, and set aside in
        // its turn if it is damaged.
        if (IsWholeWithoutItsLog()) {
            if (!SetAsideLog()) throw;
            return Open();
        }
        if (!SetAside()) throw;
        OpenFile();
    }
}

void Database::OpenFile() {
    RefuseOddFiles(_file);
    _sql.emplace(_file.string(), SqlConnection::Access::ReadWrite);
    _sql->RunScript("PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = OFF");
    CheckIntegrity(*_sql);
    _sql->RunScript("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0");
    MakeTables();
    _sql->AllowCheckpointOnClose();
    _isOnDisk = true;
    Write([](SqlConnection& sql) { sql.RunScript(kStartLog); });
    _sql->RunScript("PRAGMA synchronous = NORMAL");
}

// A table missing from the file is one that a later version added, and is made. The store never drops one, so a table
// that the file read alone holds and the file read with its log lacks was hidden by the log of another database, which
// must be neither merged into the player's pages nor written over.
void Database::MakeTables() {
    const auto tables = TablesOf(*_sql);
    _sql->Transact([&] {
        _sql->RunScript(_schema);
        if (TablesOf(*_sql) != tables && IsWholeWithoutItsLog() && IsAnyHiddenByTheLog(tables))
            throw SqlError(SQLITE_CORRUPT, "its log hides its tables");
    });
}

bool Database::IsAnyHiddenByTheLog(const std::set<std::string>& tables) const {
    SqlConnection alone(_file.string(), SqlConnection::Access::Frozen);
    return !std::ranges::includes(tables, TablesOf(alone));
}

// The file alone holds the store: it is whole, has tables, and opens as the store with no fault of its own, so that a
// fault that it shares with its log keeps the two together. Tried on a copy, since opening may make a table.
bool Database::IsWholeWithoutItsLog() const {
    std::error_code error;
    if (std::filesystem::file_size(Log(), error) == 0 || error) return false;
    try {
        const ScratchFolder scratch;
        const std::filesystem::path copy = scratch.path / _file.filename();
        if (scratch.path.empty() || !std::filesystem::copy_file(_file, copy, error) || error) return false;
        SqlConnection alone(copy.string(), SqlConnection::Access::ReadWrite);
        CheckIntegrity(alone);
        if (TablesOf(alone).empty()) return false;
        alone.RunScript(_schema);
        return true;
    } catch (const SqlError&) {
        return false;
    }
}

void Database::OpenCopyInMemory() {
    _isOnDisk = false;
    _sql.emplace(":memory:", SqlConnection::Access::ReadWrite);
    try {
        Retrying(_file, [this] { CopyFileInto(*_sql); });
        _sql->RunScript(_schema);
    } catch (const SqlError&) {
        _sql.emplace(":memory:", SqlConnection::Access::ReadWrite);
        _sql->RunScript(_schema);
    }
}

void Database::CopyFileInto(SqlConnection& memory) const {
    if (IsNoRegularFile(_file)) throw SqlError(SQLITE_CANTOPEN, "it is no regular file");
    std::error_code error;
    // A log that is no regular file has no size, and is left unread: every save was merged into the file. So is one
    // that spoils a file which is whole without it.
    if (std::filesystem::file_size(Log(), error) != 0 && !error && CopyWithLogInto(memory)) return;
    SqlConnection frozen(_file.string(), SqlConnection::Access::Frozen);
    CheckIntegrity(frozen);
    memory.CopyFrom(frozen);
}

// False where the log damages the file or hides its tables, and the file is whole without it.
bool Database::CopyWithLogInto(SqlConnection& memory) const {
    // Only a connection that may write reads a log, and an earlier run may have left one unmerged.
    const ScratchFolder scratch;
    if (scratch.path.empty()) throw SqlError(SQLITE_IOERR, "no folder could be made to read its copies in");
    const std::filesystem::path copy = scratch.path / _file.filename();
    constexpr auto kOverwrite = std::filesystem::copy_options::overwrite_existing;
    std::error_code error;
    std::filesystem::copy_file(_file, copy, kOverwrite, error);
    if (!error) std::filesystem::copy_file(Log(), copy.string() + "-wal", kOverwrite, error);
    if (error) throw SqlError(SQLITE_IOERR, "its files could not be copied");
    try {
        SqlConnection readable(copy.string(), SqlConnection::Access::ReadWrite);
        CheckIntegrity(readable);
        if (IsWholeWithoutItsLog() && IsAnyHiddenByTheLog(TablesOf(readable))) return false;
        memory.CopyFrom(readable);
        return true;
    } catch (const SqlError& fault) {
        if (!fault.IsDamage() || !IsWholeWithoutItsLog()) throw;
        return false;
    }
}

bool Database::SetAside() {
    const std::string aside = UnusedName(_file);
    std::error_code error;
    std::filesystem::rename(_file, aside, error);
    if (error) return false;
    std::filesystem::rename(Log(), aside + "-wal", error);
    LogError("{} is damaged; it is kept as {}, and a new one is begun", _file.string(), aside);
    _presenter.Notify(Notice::SaveDamaged);
    return true;
}

bool Database::SetAsideLog() {
    const std::string aside = UnusedName(Log());
    std::error_code error;
    std::filesystem::rename(Log(), aside, error);
    if (error) return false;
    LogError("{} is the log of another database, or damaged; it is kept as {}, and {} is read without it", Log(), aside,
             _file.string());
    _presenter.Notify(Notice::SaveDamaged);
    return true;
}

std::optional<std::vector<SqlRow>> Database::Read(const char* statement, std::initializer_list<SqlValue> parameters) {
    try {
        return Retrying(_file, [&] { return _sql->Run(statement, parameters); });
    } catch (const SqlError& error) {
        _isOnDisk = false;
        ReportFault("read", error.what());
        return std::nullopt;
    }
}

bool Database::Write(const std::function<void(SqlConnection&)>& work) {
    if (!_isOnDisk) return false;
    if (_sql->HasMoved() && !WriteAnew()) return false;
    try {
        Retrying(_file, [&] { _sql->Transact([&] { work(*_sql); }); });
        _isFaultReported = false;
    } catch (const SqlError& error) {
        ReportFault("write", error.what());
        return false;
    }
    MergeLog();
    return true;
}

// What was saved lives on in the open connection when the file is gone from the folder; a file that has taken its place
// may be the player's own, and is left as it is. A folder that may not be looked into for a while hides the file as
// well, and the next save looks again.
bool Database::WriteAnew() {
    std::error_code error;
    const bool isReplaced = std::filesystem::exists(_file, error);
    // Its folder may have gone with it.
    if (!error && !isReplaced) std::filesystem::create_directories(_file.parent_path(), error);
    if (isReplaced) _isOnDisk = false;
    if (isReplaced || error) {
        ReportFault("write",
                    isReplaced ? "another file has taken its place, and is left as it is" : error.message().c_str());
        return false;
    }
    SqlConnection gone = std::move(*_sql);
    try {
        OpenFile();
        _sql->CopyFrom(gone);
    } catch (const SqlError& fault) {
        // What was begun is removed, lest the next save take it for a file that has taken the place of this one.
        _sql.emplace(std::move(gone));
        std::filesystem::remove(Log(), error);
        std::filesystem::remove(_file, error);
        ReportFault("write", fault.what());
        return false;
    }
    LogWarning("{} was removed or moved away while the game ran; it is written anew with all that was saved",
               _file.string());
    return true;
}

// Each save waits for the disk here, twice or so: without that, a power cut just after a merge could leave pages of the
// file half written and the log that would mend them already started again.
void Database::MergeLog() {
    try {
        _sql->RunScript("PRAGMA wal_checkpoint(PASSIVE)");
    } catch (const SqlError& error) {
        // The save is whole in the log, which the next start merges; the file alone holds the one before.
        LogWarning("cannot merge the log into {}: {}; the next save tries again", _file.string(), error.what());
    }
}

void Database::Settle() {
    if (!_isOnDisk) return;
    try {
        _sql->RunScript("PRAGMA wal_checkpoint(TRUNCATE)");
        _sql->RunScript(kStartLog);
    } catch (const SqlError& error) {
        ReportFault("write", error.what());
    }
}

void Database::ReportFault(const char* doing, const char* reason) {
    if (_isFaultReported) return;
    _isFaultReported = true;
    const char* outcome = _isOnDisk ? "the next save tries again" : "progress is not saved";
    LogError("cannot {} {}: {}; play goes on, and {}", doing, _file.string(), reason, outcome);
    _presenter.Notify(Notice::SaveFailed);
}

}  // namespace qv
