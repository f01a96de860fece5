#pragma once

#include "engine/assets/bitmap.h"

namespace qv {

inline const Texel kBlankTexel{255, 255, 255, 0};

// A glyph's coverage, as the alpha of a white picture.
struct GlyphPicture {
    Bitmap bitmap;
    // Of the top left corner, in pixels right of the pen and above the baseline.
    int left = 0;
    int top = 0;
};

// A pixel glyph at another size. Enlarged by any factor it keeps hard edges, and thin strokes all get one width.
GlyphPicture Rescaled(const GlyphPicture& picture, float factor);

GlyphPicture Fattened(const GlyphPicture& picture, int pixels);
// Fattened to the right only.
GlyphPicture Widened(const GlyphPicture& picture, int pixels);

}  // namespace qv
