#include "platform/locale.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace qv {
namespace {

// Chinese that names neither a script nor a region of one has none, and the game shows it in English.
std::string ChineseScript(std::string_view tail) {
    const auto names = [tail](std::initializer_list<std::string_view> marks) {
        return std::any_of(marks.begin(), marks.end(),
                           [tail](std::string_view mark) { return tail.find(mark) != std::string_view::npos; });
    };
    if (names({"hans"})) return "Hans";
    if (names({"hant", "tw", "hk", "mo"})) return "Hant";
    return names({"cn", "sg", "my"}) ? "Hans" : "";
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
