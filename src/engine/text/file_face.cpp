/*
 * Reads glyphs from a font file through FreeType and hands them on as size-independent metrics and
 * alpha pictures. Nothing is opened until the first character is measured or drawn; both paths go
 * through Open, and an empty result tells the caller that there is no glyph. A grid size above 0
 * marks a pixel font, which is rendered at that size and then rescaled, while other fonts are
 * rendered at the size asked for.
 */
#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/text/face.h"
#include "engine/text/line_breaks.h"
#include "platform/log.h"

namespace qv {

namespace {

class FileFace : public Face {
public:
    FileFace(std::filesystem::path file, int gridSize, bool isKorean, bool isBold)
        : _file(std::move(file)), _gridSize(gridSize), _isKorean(isKorean), _isBold(isBold) {}
    // Also runs when no character was ever needed; FreeType then gets a null library and merely
    // returns an error.
    ~FileFace() override { FT_Done_FreeType(_library); }

private:
    Metrics Measure(char32_t character) override {
        // Leaves these characters to a later face in the font's list. The test comes before Open,
        // so asking for one doesn't load the file.
        if (_isKorean && IsChineseOrJapanese(character)) return {};
        // Index 0 is the font's picture for a missing character, which would otherwise load
        // without an error.
        if (!Open() || FT_Get_Char_Index(_face, character) == 0) return {};
        // Unscaled metrics are in font units, so dividing by the em gives fractions of the font
        // size that hold at every size.
        if (FT_Load_Char(_face, character, FT_LOAD_NO_SCALE) != 0) return {};
        const FT_Glyph_Metrics& metrics = _face->glyph->metrics;
        const auto em = static_cast<float>(_face->units_per_EM);
        const float advance = static_cast<float>(_face->glyph->advance.x) / em;
        const float ink = static_cast<float>(metrics.horiBearingX + metrics.width) / em;
        // Bold strokes grow into it by about half a grid pixel.
        const float widening = _isBold && _gridSize > 0 ? 0.5f / static_cast<float>(_gridSize) : 0;
        // The second value is the room left after the ink. With an em of 1000, advance 600,
        // bearing 50 and width 500 it is 0.6 - 0.55 = 0.05, and a bold grid of 20 takes 0.025 of
        // that. A glyph without ink leaves its whole advance.
        return {advance, metrics.width > 0 ? advance - ink - widening : advance};
    }

    GlyphPicture Rasterise(char32_t character, int pixels) override {
        if (_gridSize == 0) return Render(character, pixels, FT_LOAD_TARGET_LIGHT);
        const float factor = static_cast<float>(pixels) / static_cast<float>(_gridSize);
        // At 32 pixels on a grid of 12 the factor is 2.67, and bold adds one pixel. Below a factor
        // of 2 it adds none.
        const GlyphPicture picture = Rescaled(Render(character, _gridSize, FT_LOAD_NO_HINTING), factor);
        // By less than a grid pixel, so that neighbouring strokes stay apart.
        return _isBold ? Widened(picture, static_cast<int>(factor / 2)) : picture;
    }

    GlyphPicture Render(char32_t character, int pixels, int hinting) {
        if (!Open() || FT_Set_Pixel_Sizes(_face, 0, pixels) != 0) return {};
        if (FT_Load_Char(_face, character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | hinting) != 0) return {};
        const FT_Bitmap& source = _face->glyph->bitmap;
        Bitmap bitmap(glm::ivec2(source.width, source.rows), kBlankTexel);
        for (int y = 0; y < bitmap.size.y; ++y) {
            // The pitch is the distance between rows in bytes and can exceed the width, so rows
            // can't be indexed by width.
            for (int x = 0; x < bitmap.size.x; ++x) bitmap.At(x, y).a = source.buffer[y * source.pitch + x];
        }
        return {std::move(bitmap), _face->glyph->bitmap_left, _face->glyph->bitmap_top};
    }

    bool Open() {
        // After a failed open the library stays set, so the file is neither tried nor logged again
        // and _face stays null.
        if (!_library && FT_Init_FreeType(&_library) == 0 && FT_New_Face(_library, _file.c_str(), 0, &_face) != 0) {
            LogError("Cannot open the font \"{}\"", _file.string());
        }
        return _face != nullptr;
    }

    std::filesystem::path _file;
    int _gridSize;
    bool _isKorean;
    bool _isBold;
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;  // freed with the library
};

}  // namespace

std::shared_ptr<Face> MakeFileFace(std::filesystem::path file, int gridSize, bool isKorean, bool isBold) {
    return std::make_shared<FileFace>(std::move(file), gridSize, isKorean, isBold);
}

}  // namespace qv
