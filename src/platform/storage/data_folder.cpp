#include "platform/storage/data_folder.h"

#include "platform/environment.h"
#include "platform/log.h"
#include "platform/startup_error.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace qv {

std::filesystem::path DefaultDataFolder() {
    std::filesystem::path base = FirstVariable({"XDG_DATA_HOME"});
    if (!base.is_absolute()) base = std::filesystem::path(FirstVariable({"HOME"})) / ".local/share";
    return base / "quarn-vexmere";
}

DataFolder::DataFolder(std::filesystem::path path) : _path(std::move(path)) {
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error) LogError("cannot create the data folder {}: {}", _path.string(), error.message());

    // Locking the folder itself works on a read-only disk, and leaves nothing stale behind a crash.
    _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0 || flock(_lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(_lock);
    throw StartupError(
        fmt::format("another copy of the game is using {}; close it, or give this one --data DIR", _path.string()));
}

DataFolder::~DataFolder() {
    if (_lock >= 0) close(_lock);
}

}  // namespace qv
