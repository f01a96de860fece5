#pragma once

#include "platform/settings.h"

#include <filesystem>

namespace qv {

// Each of these throws a StartupError that names the key and its fault.
Settings ParseSettings(std::string_view toml);
Settings LoadSettings(const std::filesystem::path& file);

}  // namespace qv
