#include "engine/assets/picture_decoder.h"

#include <gtest/gtest.h>

#include "support/pictures.h"

namespace qv {
namespace {

using namespace pictures;

// As the promotion's check gives a frame.
constexpr std::size_t kFrameWork = 1 << 19;

TEST(PictureDecoder, DecodesEachFormatByItsOwnLibraryAtTheSizeClaimed) {
    for (const std::string& bytes : {InflatingPng(37, 21), Webp(WebpKind::Lossy, 37, 21),
                                     Webp(WebpKind::LossyWithAlpha, 37, 21), Webp(WebpKind::Lossless, 37, 21)}) {
        const Bitmap bitmap = DecodeBitmap(bytes);
        EXPECT_EQ(bitmap.size, glm::ivec2(37, 21));
    }
    EXPECT_EQ(DecodeBitmap(Webp(WebpKind::LossyWithAlpha, 4, 4)).At(1, 1).a, 100);
}

// A drawing behind a WebP header is no WebP picture, whatever another library would make of it.
TEST(PictureDecoder, RefusesWhatIsNotTheFormatItsHeaderClaims) {
    const std::string png = InflatingPng(370, 210);
    for (const std::string& bytes : {DrawingInWebp(32, 64), png.substr(0, 45), std::string("<svg/>")})
        EXPECT_TRUE(DecodeBitmap(bytes).IsEmpty()) << bytes.size();
}

// Data that inflates far beyond what the header claims is never inflated: the picture is whole within a frame's work.
TEST(PictureDecoder, StopsAtTheSizeItsHeaderClaims) {
    constexpr std::size_t kInflated = 64 << 20;
    PictureDecoder decoder(InflatingPng(8, 8, kInflated));
    EXPECT_FALSE(decoder.Step(kFrameWork));
    EXPECT_TRUE(decoder.IsWhole());
    EXPECT_EQ(decoder.Take().size, glm::ivec2(8, 8));
}

// The largest picture, 64 MB of texels in some 64 KB of file, takes many steps of a few megabytes each.
TEST(PictureDecoder, GoesOnAPieceAtATime) {
    PictureDecoder decoder(InflatingPng(4096, 4096));
    int steps = 1;
    while (decoder.Step(1)) ++steps;
    EXPECT_GE(steps, 10);
    EXPECT_EQ(decoder.Take().size, glm::ivec2(4096, 4096));
}

// However few bytes hold them, a step decodes about the texels it is given, and not the whole largest picture.
TEST(PictureDecoder, TakesAsManyStepsForAPictureThatPacksTightly) {
    constexpr std::size_t kTexels = std::size_t{4096} * 4096;
    for (const std::string& bytes : {InflatingPng(4096, 4096, 0, true), Webp(WebpKind::Lossless, 4096, 4096)}) {
        PictureDecoder decoder(bytes);
        std::size_t steps = 1;
        while (decoder.Step(kFrameWork)) ++steps;
        EXPECT_GE(steps, kTexels / (4 * kFrameWork)) << bytes.size() << " bytes";
        EXPECT_EQ(decoder.Take().size, glm::ivec2(4096, 4096));
    }
}

}  // namespace
}  // namespace qv
