#pragma once

#include <cstddef>

namespace qv {

// While it lives, the reads and closes of this test program may be told to fail, as a file or a disk may: a read of a
// file cut while it is read ends before the size that it was found to have, and a disk that fails to write what it held
// back answers the close with EIO, though the descriptor is closed.
class FailingFiles {
public:
    FailingFiles() = default;
    ~FailingFiles();
    FailingFiles(const FailingFiles&) = delete;
    FailingFiles& operator=(const FailingFiles&) = delete;

    // From now on the reads give `bytes` in all, and then end as at the end of a file.
    void CutReadsAfter(std::size_t bytes);
    void FailCloses();
};

}  // namespace qv
