#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv::bake {

/// A text file under the asset sources.
struct Source {
    std::string path;  ///< From the root of the sources, with its extension.
    std::string text;
};

/// One line of a source, split at white space.
struct SourceLine {
    std::string file;
    int number = 0;
    bool indented = false;
    std::vector<std::string> words;
};

/// A fault in a source; the message starts with the file and line.
class SourceError : public std::runtime_error {
public:
    SourceError(const SourceLine& line, const std::string& problem);
};

std::string ReadFile(const std::filesystem::path& path);

/// Every file under the folder, sorted by path.
std::vector<Source> ReadSources(const std::filesystem::path& root);

/// Leaves out blank lines, and comments: those that start with '#' in the first column.
std::vector<SourceLine> SplitLines(const Source& source);

/// Throws std::invalid_argument unless the whole word is a number.
float ParseNumber(const std::string& word);

}  // namespace qv::bake
