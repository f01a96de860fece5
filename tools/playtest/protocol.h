#pragma once

#include <string>
#include <string_view>

namespace qv {

class Playtest;

// Carries out one command line and answers with one line of JSON.
std::string RunCommand(Playtest& game, std::string_view line);

}  // namespace qv
