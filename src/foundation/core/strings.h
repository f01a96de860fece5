#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The whole text must be one decimal number that fits the type; a sign and blanks around it are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Without any of `characters` at either end. The part points into `text`.
std::string_view Trim(std::string_view text, std::string_view characters);

// Every occurrence.
std::string Replace(std::string text, std::string_view placeholder, std::string_view value);

// Empty parts are kept. The parts point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace qv
