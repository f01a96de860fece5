#pragma once

#include <string>
#include <string_view>

namespace qv {

// Every byte that is not valid UTF-8 counts as one of these.
inline constexpr char32_t kReplacementCharacter = 0xfffd;

// Takes the first character off `text`, which must not be empty.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);

int CountCharacters(std::string_view text);
// The whole text when it has fewer than `count`.
std::string_view FirstCharacters(std::string_view text, int count);

}  // namespace qv
