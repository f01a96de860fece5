#include "platform/storage/files.h"

#include <fstream>

namespace qv {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream in(file, std::ios::binary);
    if (!in.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path partial = file.string() + ".partial";
    std::ofstream out(partial, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    out.close();

    std::error_code error;
    if (out) std::filesystem::rename(partial, file, error);
    if (out && !error) return true;
    std::filesystem::remove(partial, error);
    return false;
}

}  // namespace qv
