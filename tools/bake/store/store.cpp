/*
 * Fills a folder with generated files and clears out leftovers from earlier runs. The constructor
 * vets the folder, Write records each path it is given, and RemoveStale deletes what was not
 * recorded. RemoveStale therefore has to follow the last Write.
 */
#include "bake/store/store.h"

#include <fstream>
#include <vector>

#include "bake/store/source.h"

namespace qv::bake {

namespace fs = std::filesystem;

namespace {
constexpr const char* kMarker = ".baked";
}

Store::Store(fs::path root) : _root(std::move(root)) {
    if (fs::exists(_root) && !fs::is_empty(_root) && !fs::exists(_root / kMarker))
        throw std::runtime_error(_root.string() + " holds files that were not baked");
    // Going through Write records the marker too, so RemoveStale keeps it.
    Write(kMarker, "");
}

void Store::Write(const std::string& path, const std::string& bytes) {
    // Recorded before the comparison below, so an unchanged file also counts as current.
    if (!_written.insert(path).second) throw std::runtime_error("two sources make " + path);
    const fs::path file = _root / path;
    if (fs::exists(file) && ReadFile(file) == bytes) return;
    fs::create_directories(file.parent_path());
    WriteFile(file, bytes);
}

void Store::RemoveStale() const {
    // Listed in full first, because deleting during the walk would disturb the iterator.
    const std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(_root), {});
    // Backwards, so that a folder is looked at after what it held.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const bool stale = entry->is_directory()
                               ? fs::is_empty(*entry)
                               : !_written.contains(entry->path().lexically_relative(_root).generic_string());
        if (stale) fs::remove(*entry);
    }
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes << std::flush;
    // The flush above brings buffered write errors to light before this check.
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace qv::bake
