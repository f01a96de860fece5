/*
 * Loads the theme's two fonts, derives label styles by changing one property, and turns a style
 * into a Text in a box.
 */
#include "content/theme/labels.h"

namespace qv::theme {

FontPtr ArcadeFont() {
    return LoadFont("Fonts & Materials/PressStart2PRegular2");
}

FontPtr PixelFont() {
    return LoadFont("Fonts & Materials/DungGeunMo");
}

// Returns a copy, so the shared styles stay unchanged and calls can be chained. The values follow
// the order of the fields, here and in the two functions below.
LabelStyle LabelStyle::Sized(float newSize) const {
    return {font, newSize, color, edge, wraps, alignment};
}

LabelStyle LabelStyle::Colored(Color newColor) const {
    return {font, size, newColor, edge, wraps, alignment};
}

LabelStyle LabelStyle::Aligned(Align newAlignment) const {
    return {font, size, color, edge, wraps, newAlignment};
}

Text& AddLabel(Object& parent, std::string name, const Place& place, std::string_view text, const LabelStyle& style) {
    // The style holds a function, so the font is loaded only when a label is made.
    auto& label = AddBox(parent, std::move(name), place).Add<Text>(text, style.font(), style.size);
    label.Glyphs = LoadGlyphSet("Glyphs/Coin");
    label.Tint = style.color;
    label.Edge = style.edge;
    label.Wraps = style.wraps;
    label.Alignment = style.alignment;
    label.ShrinksToFit = true;
    return label;
}

}  // namespace qv::theme
