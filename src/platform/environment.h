#pragma once

#include <initializer_list>
#include <string>

namespace qv {

// The value of the first of these environment variables that is not empty.
std::string FirstVariable(std::initializer_list<const char*> names);

}  // namespace qv
