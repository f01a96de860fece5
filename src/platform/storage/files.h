#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// A regular file opened to be read; what is no regular file, a pipe or a device, is never read nor waited on.
class FileReader {
public:
    explicit FileReader(const std::filesystem::path& file);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    bool IsOpen() const { return _size.has_value(); }
    // As it was when it was opened.
    std::uint64_t Size() const { return _size.value_or(0); }
    // Up to `count` bytes, as much as one read gives; none at the end or on a fault.
    std::size_t Read(char* into, std::size_t count);
    // Reads on after what `bytes` holds, the file's first bytes, until it holds the whole file; false where the file
    // ends before its size or cannot be read.
    bool ReadRest(std::string& bytes);

private:
    int _handle;
    std::optional<std::uint64_t> _size;
};

// Nothing when the file is missing, unreadable or no regular file; a pipe or a device is never waited on.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Writes beside the file and then renames, so that the file is never seen half written.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

// A file written a part at a time beside its place, under its name and ".partial", which takes its place only when
// kept: nothing is seen under its own name until it is whole, and what was written goes when it is dropped or fails.
// A partial file already there is another write under way, or the remnant of one: it is not touched, and this write
// fails.
class PartialFile {
public:
    explicit PartialFile(std::filesystem::path file);
    ~PartialFile();
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    bool Write(std::string_view bytes);
    bool Keep();
    // Why the file could not be written or kept, with the system's own words; empty while all is well.
    const std::string& Error() const { return _error; }

private:
    bool Fail(std::string_view doing);
    void Drop();

    std::filesystem::path _file;
    std::filesystem::path _partial;
    int _handle = -1;
    bool _isMade = false;
    std::string _error;
};

// Something is there that is no regular file nor a link to one: a folder, a device or a pipe, which stalls whoever
// opens it to read.
bool IsNoRegularFile(const std::filesystem::path& file);

}  // namespace qv
