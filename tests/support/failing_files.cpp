/*
 * Defines read and close for the whole program, passing them on to the C library and bending the
 * results by one shared plan, which FailingFiles fills and its destructor clears.
 */
#include "support/failing_files.h"

#include <dlfcn.h>
#include <sys/types.h>

#include <cerrno>

namespace {

struct Plan {
    bool isCut = false;
    std::size_t bytesLeft = 0;
    bool failsCloses = false;
};

Plan plan;

// The C library's own, which the functions below stand in front of for the whole program.
template <class Function>
Function* Real(const char* name) {
    // RTLD_NEXT skips this program's own definition, which would otherwise call itself without
    // end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t read(int handle, void* buffer, size_t size) {
    static auto* const real = Real<ssize_t(int, void*, size_t)>("read");
    // With 10 bytes left, a read of 16 gives 10, and the next asks for 0 and so looks like the
    // end.
    if (plan.isCut && size > plan.bytesLeft) size = plan.bytesLeft;
    const ssize_t count = real(handle, buffer, size);
    if (plan.isCut && count > 0) plan.bytesLeft -= count;
    return count;
}

extern "C" int close(int handle) {
    static auto* const real = Real<int(int)>("close");
    const int code = real(handle);
    if (code != 0 || !plan.failsCloses) return code;
    errno = EIO;
    return -1;
}

namespace qv {

FailingFiles::~FailingFiles() {
    plan = {};
}

void FailingFiles::CutReadsAfter(std::size_t bytes) {
    plan.isCut = true;
    plan.bytesLeft = bytes;
}

void FailingFiles::FailCloses() {
    plan.failsCloses = true;
}

}  // namespace qv
