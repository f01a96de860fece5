#pragma once

#include <string>
#include <string_view>

namespace qv {

// The player's progress as 26 integers, each followed by a comma.
std::string WriteCloudRecord();

// Replaces the progress in memory; or changes nothing and answers false, if any field is missing or out of range.
bool ApplyCloudRecord(std::string_view text);

}  // namespace qv
