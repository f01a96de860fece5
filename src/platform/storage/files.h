#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Writes beside the file and then renames, so that the file is never seen half written.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace qv
