#pragma once

namespace qv {

// Whether a line may end between two characters: after a space or hyphen, and around Chinese and Japanese characters
// unless that strands punctuation. Korean breaks by word, as English does.
bool CanBreakBetween(char32_t before, char32_t after);

bool IsChineseOrJapanese(char32_t character);
bool IsSpace(char32_t character);

}  // namespace qv
