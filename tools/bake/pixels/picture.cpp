/*
 * Stores a picture as rows of pixels and builds whole-picture operations on Get and Plot. Get
 * gives clear outside the bounds and Set ignores such pixels, so callers need no clipping of their
 * own. The operations that return a new picture go through Generate, which asks a function for the
 * source of each pixel.
 */
#include "bake/pixels/picture.h"

#include <stdexcept>

namespace qv::bake {
namespace {

// Keeps width times height within an int: 8192 x 8192 is 67108864.
constexpr int kLargestSide = 8192;

Picture Generate(int width, int height, const std::function<Colour(int, int)>& colourAt) {
    Picture picture(width, height);
    picture.Shade(colourAt);
    return picture;
}

}  // namespace

Picture::Picture(int width, int height) : _width(width), _height(height) {
    if (width < 0 || height < 0 || width > kLargestSide || height > kLargestSide)
        throw std::invalid_argument("the picture's size is out of range");
    _pixels.resize(width * height);
}

Colour Picture::Get(int x, int y) const {
    return Contains(x, y) ? _pixels[y * _width + x] : kClear;
}

void Picture::Set(int x, int y, Colour colour) {
    if (Contains(x, y)) _pixels[y * _width + x] = colour;
}

void Picture::Plot(int x, int y, Colour colour) {
    Set(x, y, Over(colour, Get(x, y)));
}

// Runs row by row on the live picture. A function that reads its own pixel sees it unchanged, but
// pixels above and to the left are already plotted.
void Picture::Shade(const std::function<Colour(int, int)>& colourAt) {
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) Plot(x, y, colourAt(x, y));
}

void Picture::Blit(const Picture& other, int x, int y) {
    for (int row = 0; row < other._height; ++row)
        for (int column = 0; column < other._width; ++column) Plot(x + column, y + row, other.Get(column, row));
}

void Picture::Outline(Colour colour, bool corners) {
    // Tested against a copy, or each newly coloured pixel would count as covered and the outline
    // would run on to the right and downwards.
    const Picture shape = *this;
    Shade([&](int x, int y) {
        const auto covered = [&](int dx, int dy) { return shape.Covered(x + dx, y + dy); };
        const bool beside = covered(-1, 0) || covered(1, 0) || covered(0, -1) || covered(0, 1);
        const bool diagonal = covered(-1, -1) || covered(1, -1) || covered(-1, 1) || covered(1, 1);
        return !covered(0, 0) && (beside || (corners && diagonal)) ? colour : kClear;
    });
}

// Reads outside the picture give clear, so a negative x or y adds a margin: from (-1, -1), the old
// pixel (0, 0) lands at (1, 1).
Picture Picture::Cropped(int x, int y, int width, int height) const {
    return Generate(width, height, [&](int column, int row) { return Get(x + column, y + row); });
}

Picture Picture::Padded(int margin) const {
    return Cropped(-margin, -margin, _width + 2 * margin, _height + 2 * margin);
}

// Integer division repeats each pixel: at factor 3, columns 0 to 2 all read column 0.
Picture Picture::Scaled(int factor) const {
    return Generate(_width * factor, _height * factor, [&](int x, int y) { return Get(x / factor, y / factor); });
}

Picture Picture::Flipped(bool horizontally) const {
    return Generate(_width, _height,
                    [&](int x, int y) { return horizontally ? Get(_width - 1 - x, y) : Get(x, _height - 1 - y); });
}

// The sides change places. In a picture 3 wide and 2 high, the new top left reads (0, 1), the old
// bottom left.
Picture Picture::Turned() const {
    return Generate(_height, _width, [&](int x, int y) { return Get(y, _height - 1 - x); });
}

}  // namespace qv::bake
