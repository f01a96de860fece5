#include "platform/embedded/analytics_file.h"

#include "platform/clock.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace qv {

void AnalyticsFile::LogEvent(std::string_view name, std::initializer_list<AnalyticsParameter> parameters) {
    using nlohmann::json;
    json values = json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { values[std::string(parameter.name)] = value; }, parameter.value);
    }
    const json event = {{"event", name}, {"parameters", values}, {"time", ToText(_clock.LocalDateTime())}};
    Append(event.dump(-1, ' ', false, json::error_handler_t::replace) + '\n');
}

// An event that cannot be written is dropped: nothing depends on it, and the preference store reports a bad disk.
void AnalyticsFile::Append(const std::string& line) {
    std::error_code error;
    const auto size = std::filesystem::file_size(_file, error);
    if (!error && size + line.size() > kMaxBytes) {
        std::filesystem::rename(_file, _file.string() + ".1", error);
        if (error) return;
    }
    std::ofstream(_file, std::ios::app) << line;
}

}  // namespace qv
