#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    // The type is checked on what was opened, so that nothing put in its place after a check can stall the read.
    const int handle = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) return std::nullopt;
    struct stat status {};
    std::optional<std::string> bytes;
    if (fstat(handle, &status) == 0 && S_ISREG(status.st_mode)) bytes.emplace(status.st_size, '\0');
    for (std::size_t done = 0; bytes && done < bytes->size();) {
        const ssize_t count = read(handle, bytes->data() + done, bytes->size() - done);
        if (count <= 0) bytes.reset();
        done += count > 0 ? static_cast<std::size_t>(count) : 0;
    }
    close(handle);
    return bytes;
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path partial = file.string() + ".partial";
    std::error_code error;
    // Made anew, so that a pipe left under its name is neither waited on nor renamed into place.
    std::filesystem::remove(partial, error);
    const int handle = open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle < 0) return false;
    bool isWritten = true;
    for (std::size_t done = 0; isWritten && done < bytes.size();) {
        const ssize_t count = write(handle, bytes.data() + done, bytes.size() - done);
        isWritten = count > 0;
        done += isWritten ? static_cast<std::size_t>(count) : 0;
    }
    isWritten = close(handle) == 0 && isWritten;

    if (isWritten) std::filesystem::rename(partial, file, error);
    if (isWritten && !error) return true;
    std::filesystem::remove(partial, error);
    return false;
}

bool IsNoRegularFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

}  // namespace qv
