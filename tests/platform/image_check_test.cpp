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
    for (const std::string& bytes : {std::string("RIFF"), InflatingPng(37, 21).substr(0, 32), std::string("<svg/>")})
        EXPECT_FALSE(ClaimedSize(bytes)) << bytes;
}

}  // namespace
}  // namespace qv
