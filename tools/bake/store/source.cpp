/*
 * Reads the asset sources and breaks them into lines of words for the parsers. ReadSources loads
 * the files, SplitLines turns one into numbered lines, and SourceError uses that file and number
 * to place a fault.
 */
#include "bake/store/source.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace qv::bake {

SourceError::SourceError(const SourceLine& line, const std::string& problem)
    : std::runtime_error(fmt::format("{}:{}: {}", line.file, line.number, problem)) {}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::vector<Source> ReadSources(const std::filesystem::path& root) {
    std::vector<Source> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        sources.push_back({entry.path().lexically_relative(root).generic_string(), ReadFile(entry.path())});
    }
    // Directory iteration has no fixed order, so sorting makes runs repeatable.
    std::ranges::sort(sources, {}, &Source::path);
    return sources;
}

std::vector<SourceLine> SplitLines(const Source& source) {
    std::vector<SourceLine> lines;
    std::istringstream stream(source.text);
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        // The number rises before lines are dropped, so it matches the file. Just a leading space
        // marks a line as indented; a tab does not.
        SourceLine line{source.path, ++number, text.starts_with(' ')};
        std::istringstream words(text);
        for (std::string word; words >> word;) line.words.push_back(word);
        // Lines that pass have at least one word, which lets users read `words[0]` unchecked. An
        // indented '#' is kept, since pixel rows may start with it.
        if (!line.words.empty() && !text.starts_with('#')) lines.push_back(std::move(line));
    }
    return lines;
}

float ParseNumber(const std::string& word) {
    float value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // from_chars also accepts "inf" and "nan", hence the last check; the one on `stop` rejects
    // "3px".
    if (error != std::errc{} || stop != end || !std::isfinite(value))
        throw std::invalid_argument(fmt::format("'{}' is not a number", word));
    return value;
}

}  // namespace qv::bake
