#pragma once

#include "platform/storage/sql.h"

#include <filesystem>
#include <optional>
#include <set>

namespace qv {

class PresenterSlot;

// A SQLite file that never stops the game: a damaged one is set aside, and so is the log of another database beside it;
// one that cannot be read or written is left as it is and only read from memory, a write that fails is tried again at
// the next, and each is reported. A write goes to the write-ahead log, so that a killed process leaves it whole, and is
// merged into the file at once, so that the file alone, as a copy or a reader that may not write sees it, holds every
// save.
class Database {
public:
    // `schema` creates the tables that the file lacks, those of a new file or a table added later, and selects every
    // column that will be read.
    Database(std::filesystem::path file, const char* schema, PresenterSlot& presenter);

    // Nothing when the read fails; from then on nothing is written, lest what could not be read be written over.
    std::optional<std::vector<SqlRow>> Read(const char* statement, std::initializer_list<SqlValue> parameters = {});

    // Stores all that `work` writes, or none of it and answers false.
    bool Write(const std::function<void(SqlConnection&)>& work);

    // Makes what was written proof against a power cut.
    void Settle();

private:
    void Open();
    void OpenFile();
    void MakeTables();
    bool IsAnyHiddenByTheLog(const std::set<std::string>& tables) const;
    bool IsWholeWithoutItsLog() const;
    void OpenCopyInMemory();
    void CopyFileInto(SqlConnection& memory) const;
    bool CopyWithLogInto(SqlConnection& memory) const;
    bool SetAside();
    bool SetAsideLog();
    std::string Log() const { return _file.string() + "-wal"; }
    bool WriteAnew();
    void MergeLog();
    void ReportFault(const char* doing, const char* reason);

    std::filesystem::path _file;
    const char* _schema;
    PresenterSlot& _presenter;
    std::optional<SqlConnection> _sql;
    bool _isOnDisk = false;
    bool _isFaultReported = false;
};

}  // namespace qv
