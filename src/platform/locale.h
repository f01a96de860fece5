#pragma once

#include <string>
#include <string_view>

namespace qv {

struct Locale {
    std::string language = "en";  // lower case, as "ko"
    std::string script;           // "Hans" or "Hant" for Chinese that shows which, else empty
    std::string networkCountry;   // empty when the device has none
};

// Reads the language and script of a name such as "ko_KR.UTF-8", "zh_TW" or "zh-Hant". "C" and the like are English.
Locale ParseLocale(std::string_view name);

}  // namespace qv
