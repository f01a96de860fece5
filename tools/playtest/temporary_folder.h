/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it with its
 * contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qv {

struct TemporaryFolder {
    TemporaryFolder() {
        // mkdtemp overwrites the six X's in place, so the string must be writable.
        std::string pattern = std::filesystem::temp_directory_path() / "quarn-test-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

}  // namespace qv
