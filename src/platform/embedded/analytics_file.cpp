#include "platform/embedded/analytics_file.h"

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <tuple>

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
    // Never waits: a pipe without a reader fails to open, and one with a reader is refused once it is open.
    const int file = open(_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (file < 0 && IsNoRegularFile(_file)) return Refuse();
    if (file < 0) return;
    struct stat status {};
    const bool isRegular = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    if (isRegular) std::ignore = write(file, line.data(), line.size());
    close(file);
    if (!isRegular) Refuse();
}

void AnalyticsFile::Refuse() {
    if (_isRefused) return;
    _isRefused = true;
    LogError("{} is no regular file; analytics events are not kept", _file.string());
}

}  // namespace qv
