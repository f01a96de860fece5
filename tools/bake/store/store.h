#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace qv::bake {

/// The folder of baked files that the game loads.
class Store {
public:
    /// Refuses a folder that holds files but is no store, since RemoveStale would empty it.
    explicit Store(std::filesystem::path root);

    /// Leaves an unchanged file untouched. Writing one path twice is an error.
    void Write(const std::string& path, const std::string& bytes);

    /// Deletes whatever this run did not write.
    void RemoveStale() const;

private:
    std::filesystem::path _root;
    std::set<std::string> _written;
};

void WriteFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace qv::bake
