/*
 * Reads, counts and cuts UTF-8 text through TakeCharacter alone, so that all of them agree on
 * where a character ends, even in broken text.
 */
#include "engine/text/utf8.h"

#include <utf8/core.h>
#include <utf8/unchecked.h>

#include <iterator>

namespace qv {

char32_t TakeCharacter(std::string_view& text) {
    constexpr std::size_t kLongestSequence = 4;
    // Only the first character has to be valid, so at most four bytes are checked, however long
    // the text is.
    const std::string_view head = text.substr(0, kLongestSequence);
    // A character cut short at the end of the text fails here too: two bytes of a three-byte one
    // give two replacements.
    if (utf8::find_invalid(head.begin(), head.end()) == head.begin()) {
        text.remove_prefix(1);
        return kReplacementCharacter;
    }
    auto next = head.begin();
    const char32_t character = utf8::unchecked::next(next);
    text.remove_prefix(static_cast<std::size_t>(next - head.begin()));
    return character;
}

void AppendCharacter(std::string& text, char32_t character) {
    utf8::unchecked::append(character, std::back_inserter(text));
}

int CountCharacters(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

}  // namespace qv
