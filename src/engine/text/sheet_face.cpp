/*
 * Draws printable ASCII from a sprite sheet of square cells, 16 to a row, starting with the space.
 * Widths are not stored anywhere but measured from the ink in each cell, and pictures are cells
 * rescaled to the size asked for.
 */
#include "engine/assets/sprite.h"
#include "engine/text/face.h"

namespace qv {

namespace {

constexpr int kColumns = 16;

class SheetFace : public Face {
public:
    // The cell size reads _sheet and not the moved parameter, so _sheet must stay declared before
    // _cell. A sheet 128 wide has cells of 8.
    explicit SheetFace(SpritePtr sheet) : _sheet(std::move(sheet)), _cell(_sheet->Layout().texels.x / kColumns) {}

    // Its letters keep one cell pixel after their ink, so beside a glyph of another face they keep as much.
    float Lead() const override { return Pixel(); }

private:
    Metrics Measure(char32_t character) override {
        if (character < ' ' || character > '~') return {};
        if (character == ' ') return {0.5f, 0.5f};
        const Bitmap cell = Cell(character);
        int width = 0;
        for (int y = 0; y < _cell; ++y) {
            // Ends one past the rightmost ink of any row. In a cell of 8 with ink up to column 4
            // the width is 5 and the advance 6/8.
            for (int x = width; x < _cell; ++x) width = cell.At(x, y).a > 0 ? x + 1 : width;
        }
        return {static_cast<float>(width) * Pixel() + Pixel(), Pixel()};
    }

    float Pixel() const { return 1 / static_cast<float>(_cell); }

    // The cell's last row lies below the baseline.
    GlyphPicture Rasterise(char32_t character, int pixels) override {
        if (character == ' ') return {};
        return Rescaled({Cell(character), 0, _cell - 1}, static_cast<float>(pixels) / static_cast<float>(_cell));
    }

    Bitmap Cell(char32_t character) {
        // The sheet is read when the first cell is needed and then kept.
        if (_bitmap.IsEmpty()) _bitmap = _sheet->ReadBitmap();
        // 'A' has index 33, so column 1 of row 2.
        const int index = static_cast<int>(character - ' ');
        const glm::ivec2 corner = glm::ivec2(index % kColumns, index / kColumns) * _cell;
        Bitmap cell(glm::ivec2(_cell), kBlankTexel);
        for (int y = 0; y < _cell; ++y) {
            for (int x = 0; x < _cell; ++x) {
                // Cells beyond the sheet's edge stay blank.
                if (_bitmap.Contains(corner.x + x, corner.y + y))
                    cell.At(x, y) = _bitmap.At(corner.x + x, corner.y + y);
            }
        }
        return cell;
    }

    SpritePtr _sheet;
    int _cell;
    Bitmap _bitmap;
};

}  // namespace

std::shared_ptr<Face> MakeSheetFace(SpritePtr sheet) {
    return std::make_shared<SheetFace>(std::move(sheet));
}

}  // namespace qv
