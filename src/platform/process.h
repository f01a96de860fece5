#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace qv {

inline constexpr std::string_view kProductName = "Quarn Vexmere";

// As "1.0.0".
std::string_view ProductVersion();

// Where the executable lies, and the resource store beside it.
std::filesystem::path ProgramFolder();

// The running program, as the system sees it.
class Process {
public:
    // The host ends the program once this frame is over.
    void Quit() { _isQuitting = true; }
    bool IsQuitting() const { return _isQuitting; }

    // A desktop has no permission prompts: what is asked for is granted.
    bool HasPermission(std::string_view name) const { return _permissions.contains(name); }
    void RequestPermission(std::string_view name) { _permissions.emplace(name); }

private:
    std::set<std::string, std::less<>> _permissions;
    bool _isQuitting = false;
};

}  // namespace qv
