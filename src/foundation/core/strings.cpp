/*
 * Parses numbers and trims, replaces and splits text. The trimmed and split views borrow the
 * caller's characters, so that text must outlive them.
 */
#include "foundation/core/strings.h"

#include <charconv>
#include <cmath>

namespace qv {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text, " ");
    // std::from_chars takes no leading plus, so one is dropped; "+-5" keeps its plus and is
    // therefore rejected.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The end check rejects "12a", and the finite check rejects "inf" and "nan", which
    // std::from_chars accepts for a float.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    if (first == text.npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(characters) + 1 - first);
}

std::string Replace(std::string text, std::string_view placeholder, std::string_view value) {
    // The search resumes behind the inserted value, so a value that contains the placeholder is
    // not expanded again.
    for (auto at = text.find(placeholder); at != text.npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

}  // namespace qv
