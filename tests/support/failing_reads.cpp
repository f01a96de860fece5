/*
 * Puts a counting layer between SQLite and its default disk. Opening a file gives it a shim header
 * whose method table passes calls on to the real file behind it; Read alone first asks the shared
 * plan whether to fail. Creating a FailingReads installs the layer as the default and destroying
 * it restores the old one, so connections must be opened and closed in between.
 */
#include "support/failing_reads.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

namespace qv {
namespace {

struct Plan {
    sqlite3_vfs* disk = nullptr;
    int reads = 0;
    int failures = 0;
    int failingRead = 0;
    int run = 0;

    bool FailsNext() {
        ++reads;
        // Fail(3, 2) fails reads 3 and 4, and lets 5 through as 5 - 3 is not below 2. Subtracting,
        // rather than adding run to failingRead, keeps a run of INT_MAX from overflowing.
        const bool fails = failingRead > 0 && reads >= failingRead && reads - failingRead < run;
        failures += fails ? 1 : 0;
        return fails;
    }
};

Plan plan;
// Has static storage because SQLite keeps the pointer for as long as the layer is registered.
sqlite3_vfs shim;

// The real file follows the shim's own header.
struct ShimFile {
    // Has to come first, since SQLite sees the whole struct as a sqlite3_file.
    sqlite3_file base;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(ShimFile));
}

int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    // The real disk is not asked, so the buffer stays as it was.
    if (plan.FailsNext()) return SQLITE_IOERR_READ;
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
}

int Sync(sqlite3_file* file, int flags) {
    return Real(file)->pMethods->xSync(Real(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}

int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}

int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* isReserved) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), isReserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}

int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}

int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

int ShmMap(sqlite3_file* file, int region, int size, int isWrite, void volatile** mapped) {
    return Real(file)->pMethods->xShmMap(Real(file), region, size, isWrite, mapped);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}

int ShmUnmap(sqlite3_file* file, int isDelete) {
    return Real(file)->pMethods->xShmUnmap(Real(file), isDelete);
}

// No memory map, so that every read passes through Read.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** mapped) {
    *mapped = nullptr;
    // Success with a null pointer tells SQLite to use xRead instead.
    return SQLITE_OK;
}

int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// Version 3 announces the shared memory methods and the last two, Fetch and Unfetch. The order is
// that of the fields in SQLite's struct.
constexpr sqlite3_io_methods kMethods{3,
                                      Close,
                                      Read,
                                      Write,
                                      Truncate,
                                      Sync,
                                      FileSize,
                                      Lock,
                                      Unlock,
                                      CheckReservedLock,
                                      FileControl,
                                      SectorSize,
                                      DeviceCharacteristics,
                                      ShmMap,
                                      ShmLock,
                                      ShmBarrier,
                                      ShmUnmap,
                                      Fetch,
                                      Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    // SQLite calls xClose after a failed open if pMethods is set. It is therefore set just when
    // the real file has methods to forward to.
    file->pMethods = nullptr;
    const int code = plan.disk->xOpen(plan.disk, name, Real(file), flags, outFlags);
    if (Real(file)->pMethods) file->pMethods = &kMethods;
    return code;
}

}  // namespace

FailingReads::FailingReads() {
    if (plan.disk) throw std::logic_error("one failing disk at a time");
    plan = {.disk = sqlite3_vfs_find(nullptr)};
    // The copy keeps the disk's other functions and its private data, so deleting files, telling
    // the time and the like work as before.
    shim = *plan.disk;
    shim.zName = "failing-reads";
    // SQLite allocates this many bytes for a file, so it must hold the header and the real file
    // together.
    shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + plan.disk->szOsFile;
    shim.pNext = nullptr;
    shim.xOpen = Open;
    sqlite3_vfs_register(&shim, 1);
}

FailingReads::~FailingReads() {
    // The old disk becomes the default again before the shim is taken out.
    sqlite3_vfs_register(plan.disk, 1);
    sqlite3_vfs_unregister(&shim);
    plan = {};
}

void FailingReads::Fail(int read, int run) {
    // Counts from the last Reset, not from this call: after ten reads, Fail(3) fails nothing.
    plan.failingRead = read;
    plan.run = run;
}

void FailingReads::Reset() {
    // Clears the counts and the planned failure but keeps the disk, which Open still needs.
    plan = {.disk = plan.disk};
}

int FailingReads::Reads() const {
    return plan.reads;
}

int FailingReads::Failures() const {
    return plan.failures;
}

}  // namespace qv
