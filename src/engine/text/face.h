#pragma once

#include <filesystem>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/text/glyph_picture.h"

namespace qv {

// A white glyph, and where it lies from the pen on the baseline, in its own pixels. A blank one has no sprite.
struct Glyph {
    SpritePtr sprite;
    Rect rect;
};

// One typeface. It keeps whatever it has measured or rasterised.
class Face {
public:
    virtual ~Face() = default;

    bool Has(char32_t character) { return Advance(character) >= 0; }
    // In font sizes; negative for a character that the face lacks.
    float Advance(char32_t character) { return MetricsOf(character).advance; }
    // In font sizes, from the right of its ink to the advance.
    float Tail(char32_t character) { return MetricsOf(character).tail; }
    // For a font size of `pixels`, fattened by `rim` pixels all round.
    const Glyph& GlyphOf(char32_t character, int pixels, int rim);
    // In font sizes: the room that its glyphs want between them and the ink of another face's glyph before them.
    virtual float Lead() const { return 0; }

protected:
    struct Metrics {
        float advance = -1;
        float tail = 0;
    };

    virtual Metrics Measure(char32_t character) = 0;
    virtual GlyphPicture Rasterise(char32_t character, int pixels) = 0;

private:
    const Metrics& MetricsOf(char32_t character);

    std::unordered_map<char32_t, Metrics> _metrics;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
};

// Printable ASCII from a sprite of square cells, sixteen to a row. Letters are as wide as they are drawn.
std::shared_ptr<Face> MakeSheetFace(SpritePtr sheet);

// `gridSize` is the font size at which the outlines of a pixel face fall on whole pixels; 0 for a smooth face.
// A Korean face has only some Chinese and Japanese characters; it offers none, or their words would come out patchy.
// A bold pixel face has its upright strokes widened.
std::shared_ptr<Face> MakeFileFace(std::filesystem::path file, int gridSize, bool isKorean, bool isBold);

}  // namespace qv
