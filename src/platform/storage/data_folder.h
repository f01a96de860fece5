#pragma once

#include <filesystem>

namespace qv {

// $XDG_DATA_HOME/quarn-vexmere, or its usual stand-in under the home folder; throws StartupError when there is none.
std::filesystem::path DefaultDataFolder();

// Creates the data folder and keeps other copies of the game out of it; throws StartupError when one is in.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    int _lock = -1;
};

}  // namespace qv
