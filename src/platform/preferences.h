#pragma once

#include <string>
#include <string_view>

namespace qv {

// The key-value store. A key that is missing, or holds a value of another type, reads as the fallback.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback) != 0; }

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    void SetBool(std::string_view key, bool value) { SetInt(key, value); }

    // Commits every change since the last save, or none of them. The host also saves on pause and on quit.
    virtual void Save() = 0;
};

}  // namespace qv
