/*
 * Resizes and thickens glyph pictures while keeping them in place relative to the pen. Rescaled
 * picks between two methods: enlarging redraws each ink pixel as a hard-edged dot, and reducing
 * averages samples into soft alpha. Fattened and Widened spread the existing alpha instead.
 * Bitmaps count y downwards and a picture's top counts upwards, so the sign flips on the way in
 * and out.
 */
#include "engine/text/glyph_picture.h"

namespace qv {

namespace {

using glm::ivec2;

bool IsInk(const Bitmap& bitmap, int x, int y) {
    // Outside the bitmap counts as blank, so callers may ask for neighbours past the edge.
    return bitmap.Contains(x, y) && bitmap.At(x, y).a >= 128;
}

void Cover(Bitmap& bitmap, ivec2 corner, ivec2 size, std::uint8_t alpha = 255) {
    for (int y = corner.y; y < corner.y + size.y; ++y) {
        // The larger alpha wins, so overlapping rectangles don't erase each other. The rectangle
        // must lie within the bitmap.
        for (int x = corner.x; x < corner.x + size.x; ++x) bitmap.At(x, y).a = std::max(bitmap.At(x, y).a, alpha);
    }
}

// Every pixel becomes a dot of one size, joined to its neighbours; only the gaps between strokes vary.
GlyphPicture Enlarged(const GlyphPicture& picture, float factor) {
    const Bitmap& source = picture.bitmap;
    const ivec2 dot(static_cast<int>(std::lround(factor)));
    const ivec2 origin(picture.left, -picture.top);
    const auto scaled = [factor](ivec2 point) { return ivec2(glm::floor(Vec2(point) * factor)); };
    // Positions are rounded from the pen's origin and then made relative to the corner. At factor
    // 2.4 and origin 0, pixels land at 0, 2, 4, 7 and 9, with dots 2 wide.
    const auto place = [&](int x, int y) { return scaled(origin + ivec2(x, y)) - scaled(origin); };

    // Five pixels at factor 2.4 need 9 + 2 = 11.
    Bitmap result(place(source.size.x - 1, source.size.y - 1) + dot, kBlankTexel);
    for (int y = 0; y < source.size.y; ++y) {
        for (int x = 0; x < source.size.x; ++x) {
            if (!IsInk(source, x, y)) continue;
            // Rounding can bring two places closer than a dot, and a step must not cut the dot
            // short.
            const ivec2 step = glm::max(dot, place(x + 1, y + 1) - place(x, y));
            const bool joinsRight = IsInk(source, x + 1, y);
            const bool joinsBelow = IsInk(source, x, y + 1);
            Cover(result, place(x, y), {joinsRight ? step.x : dot.x, dot.y});
            if (joinsBelow) Cover(result, place(x, y), {dot.x, step.y});
            // With a step of 3 and a dot of 2, the strips to the right and below leave one pixel
            // open at the far corner. It is filled only inside solid ink, so strokes that touch
            // diagonally keep their notch.
            if (joinsRight && joinsBelow && IsInk(source, x + 1, y + 1)) Cover(result, place(x, y), step);
        }
    }
    return {std::move(result), scaled(origin).x, -scaled(origin).y};
}

// Below its own size a pixel glyph can only be averaged.
GlyphPicture Reduced(const GlyphPicture& picture, float factor) {
    constexpr int kSamples = 4;
    const Vec2 origin(picture.left, -picture.top);
    const Vec2 corner = glm::floor(origin * factor);
    // The corner is rounded down, which can push the far edge into one more pixel.
    Bitmap result(ivec2(glm::ceil(Vec2(picture.bitmap.size) * factor)) + 1, kBlankTexel);
    for (int y = 0; y < result.size.y * kSamples; ++y) {
        for (int x = 0; x < result.size.x * kSamples; ++x) {
            // Maps the middle of a sample back to a source pixel. At factor 0.5 and origin 0,
            // sample 5 lies at 1.375 in result pixel 1 and reads source pixel 2.
            const ivec2 from(glm::floor((corner + (Vec2(x, y) + 0.5f) / float{kSamples}) / factor - origin));
            if (IsInk(picture.bitmap, from.x, from.y)) {
                // Sixteen samples add 15 each, so a full pixel reaches 240 and the byte can't
                // overflow.
                result.At(x / kSamples, y / kSamples).a += 255 / (kSamples * kSamples);
            }
        }
    }
    return {std::move(result), static_cast<int>(corner.x), -static_cast<int>(corner.y)};
}

}  // namespace

GlyphPicture Rescaled(const GlyphPicture& picture, float factor) {
    if (picture.bitmap.IsEmpty()) return {};
    return factor >= 1 ? Enlarged(picture, factor) : Reduced(picture, factor);
}

GlyphPicture Fattened(const GlyphPicture& picture, int pixels) {
    const Bitmap& source = picture.bitmap;
    Bitmap result(source.size + 2 * pixels, kBlankTexel);
    for (int y = 0; y < source.size.y; ++y) {
        for (int x = 0; x < source.size.x; ++x) {
            // The result's corner lies `pixels` up and left of the source's, so a square starting
            // at the same indices is centred on its source pixel. For 2 pixels a width of 10
            // becomes 14, and the last square covers 9 to 13.
            if (const auto alpha = source.At(x, y).a; alpha > 0) Cover(result, {x, y}, ivec2(2 * pixels + 1), alpha);
        }
    }
    return {std::move(result), picture.left - pixels, picture.top + pixels};
}

GlyphPicture Widened(const GlyphPicture& picture, int pixels) {
    const Bitmap& source = picture.bitmap;
    if (source.IsEmpty()) return picture;
    Bitmap wide(source.size + glm::ivec2(pixels, 0), kBlankTexel);
    for (int y = 0; y < source.size.y; ++y) {
        for (int x = 0; x < source.size.x; ++x) {
            // One pixel of widening turns a row of 0, 200, 50 into 0, 200, 200, 50.
            for (int to = x; to <= x + pixels; ++to) wide.At(to, y).a = std::max(wide.At(to, y).a, source.At(x, y).a);
        }
    }
    return {std::move(wide), picture.left, picture.top};
}

}  // namespace qv
