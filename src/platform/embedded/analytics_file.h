#pragma once

#include "platform/analytics.h"

#include <filesystem>

namespace qv {

class Clock;

// Writes each event as a line of JSON. A full file becomes "<file>.1", in place of the one before it.
class AnalyticsFile final : public Analytics {
public:
    static constexpr std::uintmax_t kMaxBytes = 256 << 10;

    AnalyticsFile(std::filesystem::path file, const Clock& clock) : _file(std::move(file)), _clock(clock) {}

    void LogEvent(std::string_view name, std::initializer_list<AnalyticsParameter> parameters) override;

private:
    void Append(const std::string& line);
    void Refuse();

    std::filesystem::path _file;
    const Clock& _clock;
    bool _isRefused = false;
};

}  // namespace qv
