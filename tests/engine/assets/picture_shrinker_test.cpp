#include "engine/assets/picture_shrinker.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/assets/picture_decoder.h"
#include "support/pictures.h"

namespace qv {
namespace {

using namespace pictures;

Bitmap Shrunk(const Bitmap& from, glm::ivec2 size) {
    PictureShrinker shrinker(from.size, size);
    for (int y = 0; y < from.size.y; ++y) shrinker.Add(&from.At(0, y));
    return shrinker.Take();
}

// Each texel is the mean of the area it covers, a share of a texel where it covers part of one.
TEST(PictureShrinker, TakesTheMeanOfTheAreaEachTexelCovers) {
    Bitmap corner({2, 2});
    corner.At(0, 0) = Texel(255, 0, 0, 255);
    EXPECT_EQ(Shrunk(corner, {1, 1}).At(0, 0), Texel(255, 0, 0, 64));

    // Each half of three texels takes the middle one's half.
    for (const auto& [middle, outer, alpha] :
         {std::tuple{Texel(0), Texel(0, 0, 255, 255), 170}, std::tuple{Texel(0, 0, 255, 255), Texel(0), 85}}) {
        Bitmap three({3, 1}, outer);
        three.At(1, 0) = middle;
        const Bitmap halves = Shrunk(three, {2, 1});
        for (int x = 0; x < 2; ++x) EXPECT_EQ(halves.At(x, 0), Texel(0, 0, 255, alpha)) << x;
    }

    // Rows and columns that a shrunk texel takes only part of are shared with the next.
    const Bitmap tall = Shrunk(Bitmap({5, 7}, Texel(10, 20, 30, 255)), {2, 3});
    EXPECT_EQ(tall.size, glm::ivec2(2, 3));
    for (const Texel texel : tall.texels) EXPECT_EQ(texel, Texel(10, 20, 30, 255));
}

// The colour of clear texels, which shows nowhere, darkens no edge.
TEST(PictureShrinker, KeepsTheColourOfAnEdgeAgainstClearTexels) {
    Bitmap half({256, 4}, Texel(0));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 128; ++x) half.At(x, y) = Texel(255);
    }
    const Bitmap shrunk = Shrunk(half, {99, 2});
    int edges = 0;
    for (const Texel texel : shrunk.texels) {
        if (texel.a == 0) continue;
        EXPECT_EQ(glm::ivec3(texel), glm::ivec3(255)) << int(texel.a);
        edges += texel.a < 255;
    }
    EXPECT_EQ(edges, 2);
    EXPECT_TRUE(PictureShrinker(half.size, {99, 2}).Take().IsEmpty());
}

// The decoder hands its rows to the shrinker as they come, or, for an interlaced picture, once its last pass is in.
TEST(PictureShrinker, ShrinksWhatTheDecoderDecodesOfEveryKind) {
    for (const std::string& bytes : {InflatingPng(2048, 1024), InflatingPng(2048, 1024, 1 << 20, false, true),
                                     Webp(WebpKind::LossyWithAlpha, 2048, 1024)})
        EXPECT_EQ(DecodePicture(bytes, glm::ivec2(300, 150)).bitmap.size, glm::ivec2(300, 150)) << bytes.size();
    EXPECT_EQ(DecodeBitmap(Webp(WebpKind::LossyWithAlpha, 40, 20)).At(3, 3).a, 100);
    EXPECT_EQ(DecodePicture(Webp(WebpKind::LossyWithAlpha, 40, 20), glm::ivec2(40, 20)).bitmap.size,
              glm::ivec2(40, 20));
}

}  // namespace
}  // namespace qv
