#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace qv {

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view line);

// Shows every line to `observer` as well; an empty function ends that.
void ObserveLog(std::function<void(LogLevel, std::string_view)> observer);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// For a broken promise of the program's own, never for bad input.
[[noreturn]] void Fatal(std::string_view reason);

}  // namespace qv
