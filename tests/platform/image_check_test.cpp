#include "platform/storage/image_check.h"

#include <gtest/gtest.h>

#include "support/pictures.h"

namespace qv {
namespace {

using namespace pictures;

// Uneven sides, which each kind of first chunk packs in its own way, and which a swap or an offset by one would show.
TEST(ImageCheck, ReadsTheSizeOfEveryKindOfHeader) {
    struct Case {
        const char* kind;
        std::string bytes;
        std::pair<std::uint32_t, std::uint32_t> size;
    };
    const std::vector<Case> cases = {
        {"PNG", InflatingPng(37, 21), {37, 21}},
        {"VP8", Webp(WebpKind::Lossy, 37, 21), {37, 21}},
        {"VP8X", Webp(WebpKind::LossyWithAlpha, 37, 21), {37, 21}},
        {"VP8L", Webp(WebpKind::Lossless, 37, 21), {37, 21}},
        {"VP8L", Webp(WebpKind::Lossless, 4096, 1), {4096, 1}},
        {"VP8 of a drawing", DrawingInWebp(32, 64), {32, 32}},
    };
    for (const Case& test : cases) {
        const auto size = ClaimedSize(test.bytes);
        ASSERT_TRUE(size) << test.kind;
        EXPECT_EQ(std::pair(size->width, size->height), test.size) << test.kind;
    }
    // A bare stream, out of its RIFF box, is what the library reads as well, but is no WebP file.
    constexpr std::size_t kRiffBytes = 12;
    constexpr std::size_t kChunkHeaderBytes = 8;
    const std::string bareVp8 = Webp(WebpKind::Lossy, 37, 21).substr(kRiffBytes + kChunkHeaderBytes);
    const std::string bareVp8l = Webp(WebpKind::Lossless, 37, 21).substr(kRiffBytes + kChunkHeaderBytes);
    for (const std::string& bytes :
         {std::string("RIFF"), InflatingPng(37, 21).substr(0, 32), std::string("<svg/>"), bareVp8, bareVp8l}) {
        EXPECT_FALSE(ClaimedSize(bytes)) << bytes;
        EXPECT_FALSE(ReadClaim(bytes)) << bytes;
    }
}

// Rows of 37 texels at the claimed depth and channels, each with its filter byte; an interlaced picture has seven
// passes of shorter rows; WebP lays out four bytes a texel.
TEST(ImageCheck, ClaimsTheBytesThatItsTexelsTakeUnpacked) {
    constexpr char kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6;
    const std::vector<std::pair<std::string, std::uint64_t>> cases = {
        {PngHeader(37, 21, 8, kRgba), 21 * (1 + 37 * 4)},
        {PngHeader(37, 21, 16, kRgb), 21 * (1 + 37 * 6)},
        {PngHeader(37, 21, 16, kGreyAlpha), 21 * (1 + 37 * 4)},
        {PngHeader(37, 21, 4, kPalette), 21 * (1 + 19)},
        {PngHeader(37, 21, 1, kGrey), 21 * (1 + 5)},
        // Passes of 5 x 3, 5 x 3, 10 x 3, 9 x 6, 19 x 5, 18 x 11 and 37 x 10 texels.
        {PngHeader(37, 21, 1, kGrey, true), 3 * 2 + 3 * 2 + 3 * 3 + 6 * 3 + 5 * 4 + 11 * 4 + 10 * 6},
        {PngHeader(1, 1, 16, kRgba, true), 1 + 8},
        {Webp(WebpKind::Lossless, 37, 21), 37 * 21 * 4},
        {Webp(WebpKind::LossyWithAlpha, 37, 21), 37 * 21 * 4},
    };
    for (const auto& [bytes, unpacked] : cases) {
        const auto claim = ReadClaim(bytes.substr(0, kClaimBytes));
        ASSERT_TRUE(claim) << unpacked;
        EXPECT_EQ(claim->unpackedBytes, unpacked);
    }
}

// Noise is the worst that an honest publisher sends: a photograph packs no smaller. Only padding goes beyond.
TEST(ImageCheck, EveryHonestFileFitsItsBoundAndAPaddedOneDoesNot) {
    constexpr char kRgb = 2, kPalette = 3, kRgba = 6;
    const auto fits = [](const std::string& bytes) {
        return bytes.size() <= HonestBytes(ReadClaim(bytes.substr(0, kClaimBytes))->unpackedBytes);
    };
    const std::vector<std::pair<const char*, std::string>> honest = {
        {"stored", NoisePng(1024, 1024, 8, kRgba, 0)},
        {"stored with a profile", NoisePng(512, 512, 8, kRgba, 0, 200 << 10)},
        {"deflated", NoisePng(1024, 1024, 8, kRgb, 9)},
        {"16-bit", NoisePng(512, 512, 16, kRgb, 6)},
        {"16-bit stored", NoisePng(512, 512, 16, kRgba, 0)},
        {"lossless WebP", NoiseWebp(1024, 1024, true)},
        {"lossy WebP", NoiseWebp(1024, 1024, false)},
    };
    for (const auto& [kind, bytes] : honest) EXPECT_TRUE(fits(bytes)) << kind << " of " << bytes.size() << " bytes";

    const std::vector<std::pair<const char*, std::string>> padded = {
        {"padded", NoisePng(176, 176, 8, kPalette, 9) + std::string(1 << 20, '\0')},
        {"with a huge chunk", NoisePng(1024, 1024, 8, kRgba, 0, 1 << 20)},
    };
    for (const auto& [kind, bytes] : padded) EXPECT_FALSE(fits(bytes)) << kind;
}

}  // namespace
}  // namespace qv
