#pragma once

#include <string_view>

namespace qv {

inline constexpr std::string_view kProductName = "Quarn Vexmere";

// As "1.0.0".
std::string_view ProductVersion();

// The running program, as the system sees it.
class Process {
public:
    // The host ends the program once this frame is over.
    void Quit() { _isQuitting = true; }
    bool IsQuitting() const { return _isQuitting; }

private:
    bool _isQuitting = false;
};

}  // namespace qv
