/*
 * Turns tagged text into a flat list of symbols, each carrying its own size and colour. The parser
 * walks the text once and takes either a whole tag or one character at a time. Size and colour
 * tags change two separate stacks, whose tops are copied into the characters that follow. When a
 * tag is refused nothing is consumed, so its '<' becomes a character and reading goes on right
 * behind it.
 */
#include "engine/text/markup.h"

#include <array>
#include <charconv>

#include "engine/text/utf8.h"

namespace qv {

namespace {

// Counted in bytes with both brackets. It also bounds the search for '>' after a stray '<'.
constexpr std::size_t kLongestTag = 40;
constexpr float kLargestSize = 512;

// Nested values of one tag. Those beyond its depth are counted but have no effect.
template <class T>
class TagStack {
public:
    // Index 0 holds the default, which leaves seven levels for tags. With nine open, this is the
    // seventh's value, and the third closing tag uncovers the sixth.
    T Top() const { return _values[std::min(_depth, _values.size() - 1)]; }
    // A closing tag without an opening one changes nothing; the unsigned depth would wrap below 0.
    void Pop() { _depth -= _depth > 0 ? 1 : 0; }
    void Push(T value) {
        if (++_depth < _values.size()) _values[_depth] = value;
    }

private:
    std::array<T, 8> _values{};
    std::size_t _depth = 0;
};

bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

template <class T, class... Base>
std::optional<T> ParseNumber(std::string_view text, Base... base) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // The number must fill the text, so "12px" and an empty text give none.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!Skip(text, "color=#") || (text.size() != 6 && text.size() != 8)) return {};
    const auto value = ParseNumber<std::uint32_t>(text, 16);
    if (!value) return {};
    if (text.size() == 6) return HexColor(*value);
    // With eight digits the lowest byte is the alpha: ff800080 is the colour ff8000 at 128/255.
    return WithAlpha(HexColor(*value >> 8), static_cast<float>(*value & 0xff) / 255);
}

class Parser {
public:
    Parser(int spriteCount, std::vector<Symbol>& symbols) : _spriteCount(spriteCount), _symbols(symbols) {}

    void Read(std::string_view text) {
        while (!text.empty()) {
            const std::size_t end = text[0] == '<' ? text.substr(0, kLongestTag).find('>') : text.npos;
            if (end != text.npos && ApplyTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                // TakeCharacter has to shorten the text, as the loop ends only when nothing is
                // left.
                AddCharacter(TakeCharacter(text));
            }
        }
    }

private:
    void AddCharacter(char32_t character) {
        if (character == '\t') character = ' ';
        // Drops control characters such as a carriage return, but keeps line feeds.
        if (character < ' ' && character != '\n') return;
        _symbols.push_back({.character = character, .size = _sizes.Top(), .color = _colors.Top()});
    }

    bool ApplyTag(std::string_view tag) {
        if (Skip(tag, "sprite=")) return AddSprite(tag);
        if (Skip(tag, "size=")) return PushSize(tag);
        if (tag == "/size") {
            _sizes.Pop();
        } else if (tag == "/color") {
            _colors.Pop();
        } else if (const auto color = ParseColor(tag)) {
            _colors.Push(color);
        } else {
            return false;
        }
        return true;
    }

    bool PushSize(std::string_view text) {
        const float size = ParseNumber<float>(text).value_or(0);
        // Also refuses the infinity and NaN that from_chars can read.
        const bool isValid = size > 0 && size <= kLargestSize;
        if (isValid) _sizes.Push(size);
        return isValid;
    }

    bool AddSprite(std::string_view text) {
        // Accepts "3", "3 color=#ff0000", "3,color=#ff0000" and "3, color=#ff0000". Whatever
        // follows the number must be a complete colour, or the whole tag is refused.
        const std::string_view number = text.substr(0, text.find_first_of(", "));
        const int index = ParseNumber<int>(number).value_or(-1);
        text.remove_prefix(number.size());
        Skip(text, ",");
        Skip(text, " ");
        const auto color = ParseColor(text);
        if (index < 0 || index >= _spriteCount || (!text.empty() && !color)) return false;
        // The size comes from the surrounding tags, but the colour only from the sprite's own tag.
        _symbols.push_back({.sprite = index, .size = _sizes.Top(), .color = color});
        return true;
    }

    int _spriteCount;
    std::vector<Symbol>& _symbols;
    TagStack<float> _sizes;
    TagStack<std::optional<Color>> _colors;
};

}  // namespace

void ParseMarkup(std::string_view text, int spriteCount, std::vector<Symbol>& symbols) {
    symbols.clear();
    Parser(spriteCount, symbols).Read(text);
}

}  // namespace qv
