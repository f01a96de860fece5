/*
 * Finds a few rectangles that hold the drawn texels of a bitmap, so that the empty rest need not
 * be filled. The bitmap is first reduced to a grid of open cells; Cover then scans it from the top
 * left and takes the largest block it can grow from each open cell, right first and then down.
 * Taking a block closes its cells, which keeps the rectangles apart and lets the scan simply go
 * on.
 */
#include "engine/render/coverage.h"

#include <algorithm>

namespace qv {
namespace {

// The cells that are still to be covered, top row first.
class Cells {
public:
    // The grid is rounded up, so 10 texels in cells of 4 make 3 cells, the last one partly beyond
    // the bitmap.
    Cells(const Bitmap& bitmap, const CoverRule& rule)
        : Size((bitmap.size + rule.cell - 1) / rule.cell), _isOpen(static_cast<std::size_t>(Size.x) * Size.y) {
        for (int y = 0; y < bitmap.size.y; ++y) {
            for (int x = 0; x < bitmap.size.x; ++x) {
                if (bitmap.At(x, y).a < rule.leastAlpha) continue;
                const glm::ivec2 texel(x, y);
                // The margin is applied in texels before dividing: with cells of 4 and a margin of
                // 1, texel 4 opens cells 0 and 1, texel 5 just cell 1.
                const glm::ivec2 last = glm::min(texel + rule.margin, bitmap.size - 1) / rule.cell;
                Set(glm::max(texel - rule.margin, 0) / rule.cell, last + 1, true);
            }
        }
    }

    // False past the right and bottom ends, which is what stops the loops in TakeBlock.
    // Coordinates must not be negative.
    bool IsOpen(int x, int y) const { return x < Size.x && y < Size.y && _isOpen[y * Size.x + x]; }

    // Takes the run that starts at `first` and as many equal runs below it as there are. Gives the end, exclusive.
    glm::ivec2 TakeBlock(glm::ivec2 first) {
        glm::ivec2 end = first + 1;
        while (IsOpen(end.x, first.y)) ++end.x;
        while (IsRunOpen(first.x, end.x, end.y)) ++end.y;
        // A lower row may be open further than the block is wide. What sticks out stays open and
        // becomes a block of its own.
        Set(first, end, false);
        return end;
    }

    // Has to stay declared before `_isOpen`, whose length is computed from it.
    const glm::ivec2 Size;

private:
    bool IsRunOpen(int from, int to, int y) const {
        while (from < to && IsOpen(from, y)) ++from;
        return from == to;
    }

    void Set(glm::ivec2 first, glm::ivec2 end, bool isOpen) {
        for (int y = first.y; y < end.y; ++y) std::fill_n(&_isOpen[y * Size.x + first.x], end.x - first.x, isOpen);
    }

    std::vector<std::uint8_t> _isOpen;
};

}  // namespace

std::vector<Rect> Cover(const Bitmap& bitmap, const CoverRule& rule) {
    const auto fraction = [&](glm::ivec2 cell) {
        // Cut to the bitmap: in the example of 10 texels, the end of the third cell is 10, not 12,
        // and gives 1.
        return Vec2(glm::min(cell * rule.cell, bitmap.size)) / Vec2(bitmap.size);
    };
    Cells cells(bitmap, rule);
    std::vector<Rect> parts;
    for (int y = 0; y < cells.Size.y; ++y) {
        for (int x = 0; x < cells.Size.x; ++x) {
            if (!cells.IsOpen(x, y)) continue;
            const Vec2 topLeft = fraction({x, y});
            const Vec2 bottomRight = fraction(cells.TakeBlock({x, y}));
            // Rows count from the top but the result from the bottom. A block over the top quarter
            // runs from 0 to 0.25 here and comes out as 0.75 to 1.
            parts.push_back({{topLeft.x, 1 - bottomRight.y}, {bottomRight.x, 1 - topLeft.y}});
        }
    }
    return parts;
}

}  // namespace qv
