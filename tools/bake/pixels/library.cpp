/*
 * Resolves the names in the parsed sources to sprites, ramps and colours. All sources are parsed
 * into one script, so a name declared in one can be used from another. Get draws a sprite through
 * Draw, which may call back into Get for the sprites it is made from, and keeps the result.
 * ParseRamp and NamedRamp call each other in the same way for ramps made from other ramps. Each
 * path keeps a set of the names in progress to stop a cycle.
 */
#include "bake/pixels/library.h"

#include <charconv>

#include "bake/pixels/commands.h"

namespace qv::bake {
namespace {

// Six digits get an opaque alpha: "#1a1c48" is read as 1a1c48ff, with red in the top byte. Any
// other length, or a character that is not a hex digit, is refused.
Colour ParseHex(const std::string& text) {
    const std::string digits = text.substr(1) + (text.size() == 7 ? "ff" : "");
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end)
        throw std::invalid_argument(text + " is not a colour");
    return {std::uint8_t(bits >> 24), std::uint8_t(bits >> 16), std::uint8_t(bits >> 8), std::uint8_t(bits)};
}

// "1-3" gives tones 1, 2, 3, "3-1" gives them in reverse, and "2" gives one. The bounds are
// checked here because indexing a ramp clamps, and would quietly repeat an end tone.
Ramp Slice(const Ramp& ramp, const std::string& range) {
    const std::size_t dash = range.find('-');
    const int first = static_cast<int>(ParseNumber(range.substr(0, dash)));
    const int last = dash == std::string::npos ? first : static_cast<int>(ParseNumber(range.substr(dash + 1)));
    if (std::min(first, last) < 0 || std::max(first, last) >= ramp.Size())
        throw std::invalid_argument("the ramp has no tone " + range);
    Ramp slice;
    for (int i = 0; i <= std::abs(last - first); ++i) slice.tones.push_back(ramp[first < last ? first + i : first - i]);
    return slice;
}

void Append(Ramp& ramp, const Ramp& more) {
    ramp.tones.insert(ramp.tones.end(), more.tones.begin(), more.tones.end());
}

}  // namespace

Library::Library(const std::vector<Source>& sources) {
    for (const Source& source : sources)
        if (source.path.ends_with(".pix")) _script.Parse(source);
}

const Sprite& Library::Get(const std::string& path) {
    if (const auto drawn = _sprites.find(path); drawn != _sprites.end()) return drawn->second;
    const auto recipe = _script.recipes.find(path);
    if (recipe == _script.recipes.end()) throw std::invalid_argument("there is no sprite " + path);
    // Meeting a path again before its drawing is done means a cycle. A finished sprite is returned
    // from _sprites above, so its entry here no longer matters.
    if (!_drawing.insert(path).second) throw std::invalid_argument(path + " is made from itself");
    // The right side is evaluated first, so no blank sprite sits in the map while Draw runs;
    // otherwise a cycle would find it and pass the check above.
    return _sprites[path] = Draw(recipe->second, *this);
}

Ramp Library::ParseRamp(const std::string& text) const {
    if (const auto comma = text.find(','); comma != std::string::npos) {
        Ramp ramp = ParseRamp(text.substr(0, comma));
        Append(ramp, ParseRamp(text.substr(comma + 1)));
        return ramp;
    }
    if (const auto at = text.find('@'); at != std::string::npos) {
        Ramp ramp = ParseRamp(text.substr(0, at));
        for (Colour& tone : ramp.tones) tone = tone.Faded(ParseNumber(text.substr(at + 1)));
        return ramp;
    }
    if (text == "clear") return {{kClear}};
    if (text.starts_with('#')) return {{ParseHex(text)}};
    const auto dot = text.find('.');
    const Ramp ramp = NamedRamp(text.substr(0, dot));
    return dot == std::string::npos ? ramp : Slice(ramp, text.substr(dot + 1));
}

Colour Library::ParseColour(const std::string& text) const {
    const Ramp ramp = ParseRamp(text);
    if (ramp.Size() != 1) throw std::invalid_argument(text + " is a ramp: name one of its tones");
    return ramp[0];
}

Ramp Library::NamedRamp(const std::string& name) const {
    const auto found = _script.ramps.find(name);
    if (found == _script.ramps.end()) throw std::invalid_argument("there is no colour or ramp " + name);
    const SourceLine& line = found->second;
    if (!_resolving.insert(name).second) throw SourceError(line, name + " is made from itself");
    Ramp ramp;
    try {
        // Tones start at word 2, after the keyword and the name.
        for (std::size_t i = 2; i < line.words.size(); ++i) Append(ramp, ParseRamp(line.words[i]));
    } catch (const std::invalid_argument& error) {
        throw SourceError(line, error.what());
    }
    // The name is released so that it can be used again, even twice in one expression such as
    // "a,a".
    _resolving.erase(name);
    return ramp;
}

}  // namespace qv::bake
