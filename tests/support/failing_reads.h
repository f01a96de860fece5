#pragma once

#include <climits>

namespace qv {

// While it lives, SQLite reads its files through a disk that fails the reads it is told to, as a failing disk does:
// with SQLITE_IOERR_READ and nothing read. Reads are counted from its creation or the last Reset.
class FailingReads {
public:
    FailingReads();
    ~FailingReads();
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;

    static constexpr int kForGood = INT_MAX;

    // Counting from 1, read `read` fails, and so do the next ones up to `run` in all; 0 fails none.
    void Fail(int read, int run = 1);
    void Reset();

    int Reads() const;
    int Failures() const;
};

}  // namespace qv
