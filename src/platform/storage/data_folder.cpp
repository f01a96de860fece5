/*
 * Chooses the folder for the player's progress and claims it for one running copy. A base path
 * counts only if it is absolute, so the search goes on from XDG_DATA_HOME to HOME and then the
 * user database. The claim is an flock on the folder's own descriptor, held from construction to
 * destruction.
 */
#include "platform/storage/data_folder.h"

#include "platform/environment.h"
#include "platform/log.h"
#include "platform/startup_error.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace qv {

namespace {

// $HOME, or the user database's home folder where it is unset, as it is for some services.
std::filesystem::path HomeFolder() {
    std::filesystem::path home = FirstVariable({"HOME"});
    if (home.is_absolute()) return home;
    constexpr std::size_t kFirstBufferSize = 1024;
    std::vector<char> buffer(kFirstBufferSize);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    // ERANGE means that the buffer is too small for the entry's strings, so it doubles from 1024
    // to 2048 and on. pw_dir points into the buffer, which must outlive its use.
    while ((error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    if (error == 0 && found && found->pw_dir) home = found->pw_dir;
    if (home.is_absolute()) return home;
    throw StartupError("cannot find the home folder, under which progress is kept; set HOME, or give --data DIR");
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    std::filesystem::path base = FirstVariable({"XDG_DATA_HOME"});
    if (!base.is_absolute()) base = HomeFolder() / ".local/share";
    return base / "quarn-vexmere";
}

DataFolder::DataFolder(std::filesystem::path path) : _path(std::move(path)) {
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error) LogError("cannot create the data folder {}: {}", _path.string(), error.message());

    // Locking the folder itself works on a read-only disk, and leaves nothing stale behind a crash.
    _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere stops the start; when the folder cannot be opened or locked for
    // another reason, the game goes on without one.
    if (_lock < 0 || flock(_lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    // A constructor that throws gets no destructor call, so the descriptor is closed here.
    close(_lock);
    throw StartupError(
        fmt::format("another copy of the game is using {}; close it, or give this one --data DIR", _path.string()));
}

DataFolder::~DataFolder() {
    if (_lock >= 0) close(_lock);
}

}  // namespace qv
