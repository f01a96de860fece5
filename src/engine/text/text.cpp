/*
 * Answers questions about a text's content and size, and keeps its layout up to date. Content
 * queries parse the markup afresh, while size queries go through LaidOut, which arranges the text
 * again only if it or its rules have changed. Layouts work in units of the font size, so lengths
 * are divided by the unit on the way in and multiplied on the way out.
 */
#include "engine/text/text.h"

#include <utility>

#include "engine/scene/object.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/widgets/canvas.h"

namespace qv {

namespace {

std::vector<Symbol> SymbolsOf(const Text& text) {
    std::vector<Symbol> symbols;
    // Without a glyph set the count is 0, so sprite tags stay text and show up in the plain text
    // too.
    ParseMarkup(text.GetText(), text.Glyphs ? static_cast<int>(text.Glyphs->size()) : 0, symbols);
    return symbols;
}

Vec2 ShareOfBox(Align alignment) {
    const int cell = static_cast<int>(alignment);
    // Align runs row by row from the top left, and y points up. Right is 5, so column 2 and row 1,
    // which gives (1, 0.5).
    return Vec2(cell % 3, 2 - cell / 3) * 0.5f;
}

}  // namespace

Text::Text(std::string_view text, FontPtr font, float fontSize)
    : Font(std::move(font)), FontSize(fontSize), _text(text) {}

// Defined here because the header only declares TextLayout, and deleting it needs the full type.
Text::~Text() = default;

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _hasChanged = true;
}

std::string Text::PlainText() const {
    std::string plain;
    for (const Symbol& symbol : SymbolsOf(*this)) {
        if (!symbol.IsSprite()) AppendCharacter(plain, symbol.character);
    }
    return plain;
}

std::string Text::MissingCharacters() const {
    std::string missing;
    for (const Symbol& symbol : SymbolsOf(*this)) {
        const bool needsGlyph = !symbol.IsSprite() && symbol.character != '\n';
        // A character that is missing twice is listed twice, and without a font every one counts
        // as missing.
        if (needsGlyph && !(Font && Font->Has(symbol.character))) AppendCharacter(missing, symbol.character);
    }
    return missing;
}

Vec2 Text::DrawnSize() const {
    return LaidOut(Unit()).Size() * Unit();
}

Vec2 Text::DrawnSizeOf(std::string_view text) const {
    // A layout of its own leaves the cached one alone; LaidOut is asked first so that the rules
    // are current.
    TextLayout layout;
    layout.Arrange(text, LaidOut(Unit()).Rules());
    return layout.Size() * Unit();
}

bool Text::Overflows() const {
    return LaidOut(Unit()).Overflows();
}

bool Text::IsShrunk() const {
    return LaidOut(Unit()).Scale() < 1;
}

float Text::Unit() const {
    return Canvas::Of(Self()) ? 1 : WorldUnit;
}

const TextLayout& Text::LaidOut(float unit) const {
    // The fields are public and can change unannounced, so the rules are gathered anew at every
    // call and compared.
    const LayoutRules rules{.font = Font,
                            .glyphs = Glyphs,
                            .fontSize = FontSize,
                            .lineSpacing = LineSpacing,
                            .box = Self().Size() / unit,
                            .alignment = ShareOfBox(Alignment),
                            .wraps = Wraps,
                            .shrinks = ShrinksToFit,
                            .language = TextLanguage()};
    if (!_layout) _layout = std::make_unique<TextLayout>();
    // The exchange stands first so that it runs in every case. Behind the comparison it could be
    // skipped, and the flag would cause a needless second layout.
    if (std::exchange(_hasChanged, false) || rules != _layout->Rules()) _layout->Arrange(_text, rules);
    return *_layout;
}

}  // namespace qv
