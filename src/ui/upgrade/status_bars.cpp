/*
 * Composes the status bars as strings of sprite tags. DamageBar draws through Bar, which counts
 * glyphs to place the line breaks; CountBar passes it a gain of one or none. LaserBar works apart
 * from them and sets the laser of this level beside that of the next.
 */
#include "ui/upgrade/status_bars.h"

#include <fmt/format.h>
#include <cmath>
#include "foundation/data/globals.h"

namespace qv {
namespace {

using enum StatusSpriteAssetTag;

class Bar {
public:
    void Add(StatusSpriteAssetTag glyph, int count) {
        constexpr int kGlyphsPerLine = 10;
        for (int i = 0; i < count; ++i, ++_glyphs) {
            // The break comes before the eleventh glyph, not after the tenth, so a full line
            // leaves no empty one behind it.
            if (_glyphs > 0 && _glyphs % kGlyphsPerLine == 0) _text += '\n';
            _text += StatusGlyph(glyph);
        }
    }
    void AddGain(float gain) {
        _text += ' ';
        Add(UpArrow, 1);
        _text += fmt::format("{:g}", gain);
    }
    const std::string& Text() const { return _text; }

private:
    std::string _text;
    int _glyphs = 0;
};

std::string LaserOf(int level) {
    // Levels below 4 are blue, 4 to 7 red, and 8 up to the highest level thick blue.
    constexpr int kFirstRed = 4;
    constexpr int kFirstThick = 8;
    if (level > Globals.MaxFighterLevel) return "MAX";
    return StatusGlyph(level < kFirstRed ? BlueLaser : level < kFirstThick ? RedLaser : BlueLaser_Thick);
}

}  // namespace

std::string StatusGlyph(StatusSpriteAssetTag glyph) {
    return fmt::format("<sprite={}> ", Index(glyph));
}

std::string DamageBar(float current, std::optional<float> next, int length) {
    Bar bar;
    bar.Add(WhiteBlank, static_cast<int>(current));
    const float room = static_cast<float>(length) - current;
    if (room <= 0) return bar.Text();

    // A missing or lower next value counts as no gain, which leaves out both the green glyphs and
    // the arrow.
    const float gain = std::max(next.value_or(current) - current, 0.0f);
    // Part of a point still fills a glyph: 3 going to 3.5 with length 10 gives three white, one
    // green and six gray, then the arrow with 0.5.
    const float green = std::ceil(gain);
    bar.Add(GreenBlank, static_cast<int>(green));
    bar.Add(GrayBlank, static_cast<int>(room - green));
    if (gain > 0) bar.AddGain(gain);
    return bar.Text();
}

std::string CountBar(int current, std::optional<int> next, int length) {
    // An empty optional compares less than a number, so a missing next level adds nothing. A rise
    // from 2 to 5 still counts as one.
    return DamageBar(static_cast<float>(current), static_cast<float>(current + (next > current ? 1 : 0)), length);
}

std::string LaserBar(int level) {
    const std::string current = LaserOf(level);
    const std::string next = LaserOf(level + 1);
    if (level >= Globals.MaxFighterLevel) return current + " " + next;
    // The arrow appears only where the glyph changes: from level 3 to 4, but not from 2 to 3.
    const std::string gain = current == next ? "" : " " + StatusGlyph(UpArrow) + "1";
    return current + " " + StatusGlyph(LeftArrowX2) + " " + next + gain;
}

}  // namespace qv
