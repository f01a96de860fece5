#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"

namespace qv {

class Face;

// A list of faces: each character comes from the first that has it.
class Font {
public:
    explicit Font(std::vector<std::shared_ptr<Face>> faces) : _faces(std::move(faces)) {}

    // Null when none has the character.
    Face* FaceFor(char32_t character) const;
    bool Has(char32_t character) const { return FaceFor(character) != nullptr; }

private:
    std::vector<std::shared_ptr<Face>> _faces;
};

// The pictures that <sprite=N> tags name.
using GlyphSet = std::vector<SpritePtr>;

using FontPtr = std::shared_ptr<const Font>;
using GlyphSetPtr = std::shared_ptr<const GlyphSet>;

// From the resource store, as its other assets are. No font file is opened before a character is needed from it.
FontPtr LoadFont(std::string_view path);
GlyphSetPtr LoadGlyphSet(std::string_view path);

}  // namespace qv
