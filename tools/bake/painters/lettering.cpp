#include "bake/pixels/painter.h"

namespace qv::bake {
namespace {

constexpr int kCell = 8;
constexpr int kCellsPerRow = 16;

/// A character of the arcade face, without the empty columns on its right.
Picture Letter(const Picture& sheet, char character) {
    const int index = character - ' ';
    const Picture cell = sheet.Cropped(index % kCellsPerRow * kCell, index / kCellsPerRow * kCell, kCell, kCell);
    int width = 2;
    for (int y = 0; y < kCell; ++y)
        for (int x = width; x < kCell; ++x)
            if (cell.Covered(x, y)) width = x + 1;
    return cell.Cropped(0, 0, width, kCell - 1);
}

/// text X Y RAMP WORD [SCALE]: rimmed capitals centred on the point, last tone on top. An underscore is a space.
void PaintText(Picture& picture, const Arguments& args) {
    const Picture& sheet = args.PictureNamed("/Fonts & Materials/arcade_sheet");
    Picture line(0, kCell - 1);
    for (const char character : args.Word(3)) {
        const Picture letter = Letter(sheet, character == '_' ? ' ' : character);
        const int x = line.Width() == 0 ? 0 : line.Width() + 1;
        line = line.Cropped(0, 0, x + letter.Width(), line.Height());
        line.Blit(letter, x, 0);
    }
    line = line.Scaled(args.Int(4, 1));
    const Ramp ramp = args.RampAt(2);
    line.Shade([&](int x, int y) { return line.Covered(x, y) ? ramp.At(1 - y / (line.Height() - 1.0f)) : kClear; });
    line = line.Padded(1);
    line.Outline(args.ColourNamed("ink"), true);
    picture.Blit(line, args.Int(0) - line.Width() / 2, args.Int(1) - line.Height() / 2);
}

/// multiply COLOUR: colours the picture as the game's tint does.
void PaintMultiply(Picture& picture, const Arguments& args) {
    const Colour tint = args.ColourAt(0);
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const Colour own = picture.Get(x, y);
            picture.Set(x, y, {times(own.r, tint.r), times(own.g, tint.g), times(own.b, tint.b), own.a});
        }
}

const Painter kText("text", PaintText);
const Painter kMultiply("multiply", PaintMultiply);

}  // namespace
}  // namespace qv::bake
