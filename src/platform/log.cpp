/*
 * Sends each log line to standard error through a single spdlog logger, then to the observer if
 * one is set. The formatting helpers in the header and Fatal all go through WriteLog.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>
#include <iterator>

namespace qv {
namespace {

std::function<void(LogLevel, std::string_view)> logObserver;

spdlog::logger MakeLogger() {
    spdlog::logger logger("game", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.set_pattern("%T.%e %l: %v");
    return logger;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    // Indexed by LogLevel, so the order must match that enum; the assert checks the length, not
    // the order.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    static_assert(std::size(kLevels) == static_cast<std::size_t>(LogLevel::Error) + 1);
    static spdlog::logger logger = MakeLogger();
    logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
    if (logObserver) logObserver(level, line);
}

void ObserveLog(std::function<void(LogLevel, std::string_view)> observer) {
    logObserver = std::move(observer);
}

void Fatal(std::string_view reason) {
    WriteLog(LogLevel::Error, reason);
    // Abort runs no destructors, so whatever they would have saved is lost.
    std::abort();
}

}  // namespace qv
