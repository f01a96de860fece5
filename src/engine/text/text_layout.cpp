/*
 * Places the symbols of a text in lines within a box. Arrange parses the markup once and then runs
 * Flow at ever smaller scales until the text fits. Each Flow measures all symbols anew, cuts them
 * into lines with EndOfLine and stacks these with PlaceLine, which also gathers the total size.
 * Lines are stacked downwards from y = 0, and Arrange moves them into the box at the end.
 */
#include "engine/text/text_layout.h"

#include <span>

#include "engine/assets/sprite.h"
#include "engine/text/face.h"
#include "engine/text/line_breaks.h"

namespace qv {

namespace {

constexpr float kTolerance = 0.01f;

// Even sizes suit the pixel faces.
float NextSmaller(float size) {
    constexpr float kSmallPrint = 12;
    // Gives the next even number below: 24 becomes 22 and 25 becomes 24. From 12 down it shrinks
    // by a tenth. The result is smaller each time, which ends the loop in Arrange.
    return size > kSmallPrint ? std::ceil(size / 2 - 1) * 2 : size * 0.9f;
}

float LeadBetween(const PlacedSymbol& before, const PlacedSymbol& placed) {
    const bool meetsAnotherFace = placed.face && before.face && placed.face != before.face;
    if (!meetsAnotherFace || IsSpace(placed.symbol.character)) return 0;
    // Tops up the space that the earlier glyph leaves. At size 20, a lead of 0.125 against a tail
    // of 0.05 adds 2.5 - 1 = 1.5.
    return std::max(0.0f, placed.size * placed.face->Lead() - before.size * before.face->Tail(before.symbol.character));
}

}  // namespace

void TextLayout::Arrange(std::string_view text, const LayoutRules& rules) {
    _rules = rules;
    const bool canShow = rules.font && rules.fontSize > 0;
    ParseMarkup(canShow ? text : "", rules.glyphs ? static_cast<int>(rules.glyphs->size()) : 0, _symbols);

    Flow(1);
    // From 24 this tries 22, 20 and so on down to 12. The last try stands even if it still
    // overflows.
    for (float size = NextSmaller(rules.fontSize); rules.shrinks && size >= rules.fontSize / 2;
         size = NextSmaller(size)) {
        // A word cut in two counts as not fitting, even when the lines are within the box.
        if (!Overflows() && !_splitsWord) break;
        Flow(size / rules.fontSize);
    }

    // The box counts y up from its bottom. Alignment 1 puts the first line's top at the box's top,
    // and 0 puts the last line's bottom at 0. An empty box centres the text on the origin at 0.5.
    const float top = _size.y + (rules.box.y - _size.y) * rules.alignment.y;
    for (PlacedSymbol& placed : _placed) placed.pen.y += top;
}

bool TextLayout::Overflows() const {
    // A limit of 0 can't be exceeded.
    const auto exceeds = [](float length, float limit) { return limit > 0 && length > limit + kTolerance; };
    return exceeds(_size.x, _rules.box.x) || exceeds(_size.y, _rules.box.y);
}

void TextLayout::Flow(float scale) {
    _scale = scale;
    _placed.clear();
    for (const Symbol& symbol : _symbols) {
        PlacedSymbol placed = Measure(symbol, scale);
        if (!_placed.empty()) placed.lead = LeadBetween(_placed.back(), placed);
        _placed.push_back(placed);
    }

    _size = Vec2(0);
    // Flow runs several times, so findings from a larger scale must not linger.
    _splitsWord = false;
    // EndOfLine returns an index beyond `first`, so every round makes progress.
    for (std::size_t first = 0; first < _placed.size();) {
        const std::size_t end = EndOfLine(first);
        PlaceLine(first, end);
        first = end;
    }
}

PlacedSymbol TextLayout::Measure(const Symbol& symbol, float scale) const {
    PlacedSymbol placed{.symbol = symbol, .size = (symbol.size > 0 ? symbol.size : _rules.fontSize) * scale};
    if (symbol.IsSprite()) {
        placed.sprite = (*_rules.glyphs)[symbol.sprite].get();
        // A sprite that is missing still takes a square's room.
        const Vec2 shape = placed.sprite ? placed.sprite->Texels() : Vec2(1);
        placed.advance = placed.size * (shape.x / shape.y + kSpriteGap);
    } else if (symbol.character != '\n') {
        // Changes the placed copy, not _symbols. If the font lacks '?' as well, the symbol has
        // neither face nor advance.
        if (!_rules.font->Has(symbol.character)) placed.symbol.character = '?';
        placed.face = _rules.font->FaceFor(placed.symbol.character);
        if (placed.face) placed.advance = placed.size * placed.face->Advance(placed.symbol.character);
    }
    return placed;
}

std::size_t TextLayout::EndOfLine(std::size_t first) {
    const bool wraps = _rules.wraps && _rules.box.x > 0;
    std::size_t lastBreak = first;
    float width = 0;
    for (std::size_t i = first; i < _placed.size(); ++i) {
        const char32_t character = _placed[i].symbol.character;
        if (character == '\n') return i + 1;
        width += (i > first ? _placed[i].lead : 0) + _placed[i].advance;
        // The first symbol stays on the line however wide it is.
        if (!wraps || i == first) continue;
        // Checked before the width, so that the symbol that overflows can itself start the next
        // line.
        if (CanBreakBetween(_placed[i - 1].symbol.character, character)) lastBreak = i;
        // Spaces may hang over the edge.
        if (width <= _rules.box.x + kTolerance || IsSpace(character)) continue;
        // Equal indices mean that no break was found, so the line is cut before the symbol that
        // overflows.
        _splitsWord |= lastBreak == first;
        return lastBreak > first ? lastBreak : i;
    }
    return _placed.size();
}

// Adds the line under those before it, the first one's top being at 0. Spaces at its end take no room.
void TextLayout::PlaceLine(std::size_t first, std::size_t end) {
    const std::span<PlacedSymbol> line(&_placed[first], end - first);
    float pen = 0;
    float width = 0;
    float height = 0;
    for (PlacedSymbol& placed : line) {
        const bool isLineEnd = placed.symbol.character == '\n';
        if (&placed != &line.front()) pen += placed.lead;
        placed.pen.x = pen;
        pen += placed.advance;
        // Spaces move the pen but not the width, which later ink catches up.
        if (!isLineEnd && !IsSpace(placed.symbol.character)) width = pen;
        // A line feed gives height only to a line of its own, so blank lines keep their room.
        if (!isLineEnd || line.size() == 1) height = std::max(height, placed.size);
    }

    // At height 20 and spacing 1.25 this leaves a gap of 5 below the line before.
    const float top = first == 0 ? 0 : _size.y + height * (_rules.lineSpacing - 1);
    // Each line is aligned by its own width. With a box width of 0 and alignment 0.5 it is centred
    // on x = 0.
    const Vec2 start((_rules.box.x - width) * _rules.alignment.x, -top - height * kAscent);
    for (PlacedSymbol& placed : line) placed.pen += start;
    _size = {std::max(_size.x, width), top + height};
}

}  // namespace qv
