/*
 * Reads and writes whole files through raw descriptors. A reader takes the size at opening, and
 * reading the rest succeeds only if that many bytes arrive. A writer fills a neighbour with the
 * suffix .partial and renames it over the target, so a failure before the rename leaves the target
 * as it was. The first error's text is kept, and the partial file is removed.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cstring>
#include <utility>

namespace qv {

// The type is checked on what was opened, so that nothing put in its place after a check can stall the read.
FileReader::FileReader(const std::filesystem::path& file)
    : _handle(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    // O_NONBLOCK lets a pipe without a writer open at once; it then fails the S_ISREG test and
    // gets no size.
    struct stat status {};
    if (_handle >= 0 && fstat(_handle, &status) == 0 && S_ISREG(status.st_mode)) _size = status.st_size;
}

FileReader::~FileReader() {
    if (_handle >= 0) close(_handle);
}

std::size_t FileReader::Read(char* into, std::size_t count) {
    const ssize_t done = IsOpen() ? read(_handle, into, count) : -1;
    // End of file and an error both give 0, which ends the loop in ReadRest.
    return done > 0 ? static_cast<std::size_t>(done) : 0;
}

bool FileReader::ReadRest(std::string& bytes) {
    if (!IsOpen() || bytes.size() > *_size) return false;
    // Bytes already in the string count as read: with 16 of 100 there, the loop fetches the other
    // 84 from the handle's current position.
    std::size_t done = bytes.size();
    bytes.resize(*_size);
    for (std::size_t count = 1; done < bytes.size() && count > 0; done += count)
        count = Read(bytes.data() + done, bytes.size() - done);
    return done == bytes.size();
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    FileReader reader(file);
    std::string bytes;
    if (!reader.ReadRest(bytes)) return std::nullopt;
    return bytes;
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    // Made anew, so that a pipe left under its name is neither waited on nor renamed into place.
    std::error_code error;
    std::filesystem::remove(file.string() + ".partial", error);
    PartialFile partial(file);
    return partial.Write(bytes) && partial.Keep();
}

PartialFile::PartialFile(std::filesystem::path file) : _file(std::move(file)), _partial(_file.string() + ".partial") {
    // O_EXCL refuses a name that exists, so _isMade is true only for a file created here.
    _handle = open(_partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    _isMade = _handle >= 0;
    if (!_isMade) Fail("make");
}

PartialFile::~PartialFile() {
    Drop();
}

bool PartialFile::Write(std::string_view bytes) {
    for (std::size_t done = 0; _handle >= 0 && done < bytes.size();) {
        // write may take fewer bytes than it is given, so the loop goes on from where it stopped.
        const ssize_t count = write(_handle, bytes.data() + done, bytes.size() - done);
        if (count <= 0) return Fail("write");
        done += static_cast<std::size_t>(count);
    }
    return _handle >= 0;
}

bool PartialFile::Keep() {
    if (_handle < 0) return false;
    // The handle is given up before close, so that Drop cannot close it again if close reports an
    // error.
    const int handle = std::exchange(_handle, -1);
    if (close(handle) != 0) return Fail("write");
    if (rename(_partial.c_str(), _file.c_str()) != 0) return Fail("keep");
    // The partial name is gone after the rename, so the destructor must not unlink it.
    _isMade = false;
    return true;
}

bool PartialFile::Fail(std::string_view doing) {
    // errno is read before Drop, whose own calls may change it.
    if (_error.empty()) _error = fmt::format("cannot {} {}: {}", doing, _partial.string(), std::strerror(errno));
    Drop();
    return false;
}

// Only a file that this made is removed.
void PartialFile::Drop() {
    if (_handle >= 0) close(std::exchange(_handle, -1));
    if (std::exchange(_isMade, false)) unlink(_partial.c_str());
}

bool IsNoRegularFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // A missing file answers false, and a symbolic link is judged by what it points to.
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

}  // namespace qv
