#pragma once

#include <vector>

#include "engine/assets/bitmap.h"

namespace qv {

struct CoverRule {
    // The side of the grid's cells, in texels.
    int cell = 1;
    // How many texels around each drawn one are covered too.
    int margin = 0;
    int leastAlpha = 1;
};

// Rectangles that do not overlap and together hold all that is drawn, each 0 to 1 from the bottom left.
std::vector<Rect> Cover(const Bitmap& bitmap, const CoverRule& rule);

// The place in `whole` of a rectangle given in fractions of it.
inline Rect PartOf(const Rect& whole, const Rect& part) {
    return {glm::mix(whole.min, whole.max, part.min), glm::mix(whole.min, whole.max, part.max)};
}

}  // namespace qv
