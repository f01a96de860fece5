/*
 * Reports the build's version and, through Linux's /proc, the executable's folder.
 */
#include "platform/process.h"

#include "version.h"

namespace qv {

std::string_view ProductVersion() {
    return kBuildVersion;
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace qv
