#pragma once

#include "platform/settings.h"

#include <filesystem>
#include <optional>

namespace qv {

struct Launch {
    std::filesystem::path dataFolder;
    Settings settings;
};

// Nothing when the flags only asked for the help or the version, which is then printed. Throws StartupError.
std::optional<Launch> ReadCommandLine(int count, const char* const* arguments);

}  // namespace qv
