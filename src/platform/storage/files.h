#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Nothing when the file is missing, unreadable or no regular file; a pipe or a device is never waited on.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Writes beside the file and then renames, so that the file is never seen half written.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

// Something is there that is no regular file nor a link to one: a folder, a device or a pipe, which stalls whoever
// opens it to read.
bool IsNoRegularFile(const std::filesystem::path& file);

}  // namespace qv
