#include "platform/locale.h"

#include <algorithm>
#include <cctype>

namespace qv {
namespace {

std::string ChineseScript(std::string_view tail) {
    if (tail.find("hans") != std::string_view::npos) return "Hans";
    for (const std::string_view mark : {"hant", "tw", "hk", "mo"}) {
        if (tail.find(mark) != std::string_view::npos) return "Hant";
    }
    return "Hans";
}

}  // namespace

Locale ParseLocale(std::string_view name) {
    std::string tag(name.substr(0, name.find_first_of(".@:")));
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const std::string language = tag.substr(0, tag.find_first_of("_-"));
    if (language.size() != 2 && language.size() != 3) return {};
    return {.language = language, .script = language == "zh" ? ChineseScript(tag) : ""};
}

}  // namespace qv
