#pragma once

#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace qv {

// All but the text itself that decides where its symbols go. Lengths are in the units of the font size.
struct LayoutRules {
    FontPtr font;
    GlyphSetPtr glyphs;
    float fontSize = 0;
    float lineSpacing = 1;
    // A side of 0 sets no limit.
    Vec2 box{0};
    // 0 to 1, from the bottom left.
    Vec2 alignment{0};
    bool wraps = false;
    bool shrinks = false;
    // Of the texts, which may choose other faces.
    std::string language;

    bool operator==(const LayoutRules&) const = default;
};

struct PlacedSymbol {
    Symbol symbol;
    // One of the two, or neither for a line's end.
    Face* face = nullptr;
    const Sprite* sprite = nullptr;
    float size = 0;
    float advance = 0;
    // Before it, kept from a glyph of another face unless it begins a line.
    float lead = 0;
    // On the baseline, from the box's bottom left.
    Vec2 pen{0};
};

// A text broken into lines and aligned in its box.
class TextLayout {
public:
    // How much of the font size lies above the baseline.
    static constexpr float kAscent = 0.875f;
    // The room beside an inline sprite, which is as high as the font size.
    static constexpr float kSpriteGap = 0.0625f;

    void Arrange(std::string_view text, const LayoutRules& rules);

    const LayoutRules& Rules() const { return _rules; }
    const std::vector<PlacedSymbol>& Symbols() const { return _placed; }
    Vec2 Size() const { return _size; }
    bool Overflows() const;
    // Below 1 where it shrank to fit.
    float Scale() const { return _scale; }

private:
    void Flow(float scale);
    PlacedSymbol Measure(const Symbol& symbol, float scale) const;
    std::size_t EndOfLine(std::size_t first);
    void PlaceLine(std::size_t first, std::size_t end);

    LayoutRules _rules;
    std::vector<Symbol> _symbols;
    std::vector<PlacedSymbol> _placed;
    Vec2 _size{0};
    float _scale = 1;
    bool _splitsWord = false;
};

}  // namespace qv
