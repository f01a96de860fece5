/*
 * Declares the interface through which events are logged by name, each with a list of text or
 * whole-number parameters.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace qv {

struct AnalyticsParameter {
    // Only a view: the characters must outlive the parameter.
    std::string_view name;
    std::variant<std::string, std::int64_t> value;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    // As LogEvent("ad_reward", {{"reward", "continue"}}).
    virtual void LogEvent(std::string_view name, std::initializer_list<AnalyticsParameter> parameters) = 0;
};

}  // namespace qv
