#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace qv {

// One character or inline sprite of a rich text, with what the tags around it say.
struct Symbol {
    char32_t character = 0;
    int sprite = -1;             // an index into the glyph set, in place of a character
    float size = 0;              // 0 for the text's own
    std::optional<Color> color;  // none for the text's own, or for an untinted sprite

    bool IsSprite() const { return sprite >= 0; }
};

// Replaces the contents of `symbols`. A malformed tag, or one that names a sprite from `spriteCount` up, stays text.
void ParseMarkup(std::string_view text, int spriteCount, std::vector<Symbol>& symbols);

}  // namespace qv
