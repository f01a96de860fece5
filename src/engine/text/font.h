#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"

namespace qv {

class Face;

// One place in a font's list: a face, and those that draw its characters in the forms of a language, by its code.
struct FaceSlot {
    std::shared_ptr<Face> face;
    std::map<std::string, std::shared_ptr<Face>, std::less<>> forms;

    Face& For(std::string_view language) const;
};

// A list of faces: each character comes from the first that has it.
class Font {
public:
    explicit Font(std::vector<FaceSlot> slots) : _slots(std::move(slots)) {}

    // Null when none has the character.
    Face* FaceFor(char32_t character) const;
    bool Has(char32_t character) const { return FaceFor(character) != nullptr; }

private:
    std::vector<FaceSlot> _slots;
};

// The language that all texts are written in, as "ja". Chinese and Japanese write some of the same characters
// differently, so a face may bring other forms for it.
void SetTextLanguage(std::string_view language);
const std::string& TextLanguage();

// The pictures that <sprite=N> tags name.
using GlyphSet = std::vector<SpritePtr>;

using FontPtr = std::shared_ptr<const Font>;
using GlyphSetPtr = std::shared_ptr<const GlyphSet>;

// From the resource store, as its other assets are. No font file is opened before a character is needed from it.
FontPtr LoadFont(std::string_view path);
GlyphSetPtr LoadGlyphSet(std::string_view path);

}  // namespace qv
