#pragma once

#include <stdexcept>

namespace qv {

// Why the program cannot start, in one line for the person who started it.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace qv
