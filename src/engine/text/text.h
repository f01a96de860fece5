#pragma once

#include <string>

#include "engine/render/graphic.h"
#include "engine/text/font.h"

namespace qv {

class TextLayout;

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class TextEdge { None, Rim, Shadow };

// Rich text in its object's box, on a canvas or in the world. An empty box sets no limit: the text is aligned to the
// object's position. It is laid out only when it is drawn or measured.
//
// Tags: <color=#rrggbb[aa]>, <size=N>, their closing tags, <sprite=N> and <sprite=N color=#rrggbb[aa]>. A colour tag
// replaces the tint; the tint's alpha fades everything.
class Text : public Graphic {
public:
    explicit Text(std::string_view text = {}, FontPtr font = nullptr, float fontSize = 24);
    ~Text() override;

    FontPtr Font;
    GlyphSetPtr Glyphs;
    // Canvas units on a canvas; multiples of `WorldUnit` in the world.
    float FontSize;
    float WorldUnit = 0.1f;
    Align Alignment = Align::Center;
    bool Wraps = false;
    // Down to half the font size.
    bool ShrinksToFit = false;
    // From one baseline to the next, in font sizes.
    float LineSpacing = 1.25f;
    TextEdge Edge = TextEdge::None;
    Color EdgeColor = HexColor(0x07071a);

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    // Without tags and inline sprites.
    std::string PlainText() const;
    // Of the lines as they are drawn, in the box's units.
    Vec2 DrawnSize() const;
    // Of another text laid out as this one would be.
    Vec2 DrawnSizeOf(std::string_view text) const;
    bool Overflows() const;
    bool IsShrunk() const;
    // Those that the font lacks, in UTF-8.
    std::string MissingCharacters() const;

    void Draw(Painter& painter) override;

private:
    const TextLayout& LaidOut(float unit) const;
    // The length in the box of one unit of the font size.
    float Unit() const;

    std::string _text;
    mutable std::unique_ptr<TextLayout> _layout;
    mutable bool _hasChanged = true;
};

}  // namespace qv
