#include "engine/assets/picture_decoder.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <fstream>

#include "platform/storage/image_check.h"
#include "playtest/temporary_folder.h"
#include "support/gradient_pictures.h"

// What zlib inflates for the libraries, counted on its way out.
std::atomic<std::size_t> inflatedBytes = 0;

extern "C" int inflate(z_streamp stream, int flush) {
    static const auto real = reinterpret_cast<int (*)(z_streamp, int)>(dlsym(RTLD_NEXT, "inflate"));
    const uLong before = stream->total_out;
    const int status = real(stream, flush);
    inflatedBytes += stream->total_out - before;
    return status;
}

namespace qv {
namespace {

using namespace pictures;

// The largest difference of any channel of any texel; more than any where the sizes differ.
int Difference(const Bitmap& one, const Bitmap& other) {
    if (one.size != other.size || one.IsEmpty()) return 256;
    int largest = 0;
    for (std::size_t texel = 0; texel < one.texels.size(); ++texel) {
        const glm::ivec4 difference = glm::abs(glm::ivec4(one.texels[texel]) - glm::ivec4(other.texels[texel]));
        for (int channel = 0; channel < 4; ++channel) largest = std::max(largest, difference[channel]);
    }
    return largest;
}

// Each texel the mean, weighted by alpha, of the whole block of texels it stands for.
Bitmap BlockMeans(const Bitmap& from, glm::ivec2 size) {
    const glm::ivec2 block = from.size / size;
    Bitmap shrunk(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            glm::dvec4 sum(0);
            for (int row = y * block.y; row < (y + 1) * block.y; ++row) {
                for (int column = x * block.x; column < (x + 1) * block.x; ++column) {
                    const glm::dvec4 texel(from.At(column, row));
                    sum += glm::dvec4(glm::dvec3(texel) * texel.a, texel.a);
                }
            }
            const glm::dvec4 mean(glm::dvec3(sum) / sum.a, sum.a / (block.x * block.y));
            shrunk.At(x, y) = Texel(glm::round(mean));
        }
    }
    return shrunk;
}

std::string WithChunksAfterHeader(const std::string& png, const std::string& chunks) {
    constexpr std::size_t kHeaderEnd = 8 + 25;
    return png.substr(0, kHeaderEnd) + chunks + png.substr(kHeaderEnd);
}

std::string Packed(std::size_t bytes) {
    const std::string text(bytes, 'a');
    std::string packed(compressBound(text.size()), '\0');
    uLongf size = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    packed.resize(size);
    return packed;
}

// Whole, each format decodes to its picture; shrunk, to the mean of each block of that, as the shrinker or the
// library makes it. An interlaced picture of an odd height has one pass that reaches its last row long before the end.
TEST(PictureDecoder, DecodesAndShrinksEveryFormatAsAReferenceDoes) {
    constexpr glm::ivec2 kShrunk{16, 19};
    const Bitmap picture = Gradients({64, 57});
    struct Case {
        std::string kind;
        std::string bytes;
        int wholeTolerance;
        int shrunkTolerance;
    };
    const std::vector<Case> cases = {
        {"PNG", PngOf(picture, 8), 0, 1},
        {"16-bit PNG", PngOf(picture, 16), 0, 1},
        {"interlaced PNG", PngOf(picture, 8, true), 0, 1},
        {"interlaced 16-bit PNG", PngOf(picture, 16, true), 0, 1},
        {"lossless WebP", WebpOf(picture, true), 0, 3},
        {"lossy WebP", WebpOf(picture, false), 12, 6},
    };
    for (const Case& test : cases) {
        const Bitmap whole = DecodePicture(test.bytes).bitmap;
        EXPECT_LE(Difference(whole, picture), test.wholeTolerance) << test.kind;
        const Bitmap shrunk = DecodePicture(test.bytes, kShrunk).bitmap;
        EXPECT_LE(Difference(shrunk, BlockMeans(whole, kShrunk)), test.shrunkTolerance) << test.kind;
        EXPECT_EQ(Difference(DecodePicture(test.bytes, picture.size).bitmap, whole), 0) << test.kind;
    }
}

// Some passes of a small interlaced picture hold no texel, the last among them.
TEST(PictureDecoder, DecodesSmallInterlacedPicturesWhole) {
    for (const glm::ivec2 size : {glm::ivec2(1, 1), {2, 1}, {1, 2}, {5, 1}, {3, 3}, {9, 1}}) {
        const Bitmap picture = Gradients(size);
        EXPECT_EQ(Difference(DecodeBitmap(PngOf(picture, 8, true)), picture), 0) << size.x << " x " << size.y;
    }
}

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
    for (const std::string& bytes : {DrawingInWebp(32, 64), png.substr(0, 45), std::string("<svg/>")}) {
        const DecodedPicture decoded = DecodePicture(bytes, glm::ivec2(16));
        EXPECT_TRUE(decoded.bitmap.IsEmpty()) << bytes.size();
        EXPECT_EQ(decoded.why, "does not decode") << bytes.size();
    }
}

// Data that inflates far beyond what the header claims, and text or a colour profile that inflates to megabytes, is
// never inflated.
TEST(PictureDecoder, InflatesNoMoreThanThePicturesRows) {
    const std::string packed = Packed(2 << 20);
    std::string chunks = PngChunk("iCCP", std::string("profile\0\0", 9) + packed);
    for (int text = 0; text < 4; ++text) chunks += PngChunk("zTXt", std::string("Comment\0\0", 9) + packed);
    chunks += PngChunk("iTXt", std::string("Comment\0\1\0\0\0", 13) + packed);
    const Bitmap picture = Gradients({64, 57});
    for (const std::string& bytes :
         {WithChunksAfterHeader(PngOf(picture, 8), chunks), InflatingPng(8, 8, std::size_t{64} << 20)}) {
        const std::size_t before = inflatedBytes;
        EXPECT_FALSE(DecodePicture(bytes, glm::ivec2(4)).bitmap.IsEmpty());
        EXPECT_LT(inflatedBytes - before, std::size_t{1} << 20);
    }
}

// A picture that its format makes the decoder hold whole, to be shrunk, is refused where that would take too much.
TEST(PictureDecoder, RefusesWhatItWouldHoldWholeBeyondItsBound) {
    const std::vector<std::pair<std::string, std::string_view>> cases = {
        {InflatingPng(4096, 4096, 1 << 20, false, true), "is interlaced, and too large"},
        {Webp(WebpKind::Lossless, 4096, 4096), "is too large to be held whole"},
    };
    for (const auto& [bytes, why] : cases) {
        const DecodedPicture decoded = DecodePicture(bytes, glm::ivec2(256));
        EXPECT_TRUE(decoded.bitmap.IsEmpty()) << why;
        EXPECT_TRUE(decoded.why.starts_with(why)) << decoded.why;
    }
    EXPECT_EQ(DecodePicture(InflatingPng(2048, 4096, 1 << 20, false, true), glm::ivec2(256)).bitmap.size,
              glm::ivec2(256));
}

// What this process has read from files so far.
std::uint64_t BytesRead() {
    std::ifstream io("/proc/self/io");
    std::string field;
    std::uint64_t bytes = 0;
    while (io >> field >> bytes && field != "rchar:") continue;
    return bytes;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file decodes as its bytes do, a PNG fed in many pieces; the judge sees its head and its size, and decides the size
// or refuses; what is no regular file, or ends before it was found to, gives nothing and is never waited on.
TEST(PictureDecoder, DecodesAFileAsItsBytesAndAsItsJudgeSays) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "picture";
    constexpr glm::ivec2 kShrunk{50, 40};
    const auto shrinking = [&](std::string_view head, std::uint64_t bytes) {
        EXPECT_GE(head.size(), kClaimBytes);
        EXPECT_EQ(bytes, std::filesystem::file_size(file));
        return PictureJudgement{kShrunk, {}};
    };
    for (const std::string& bytes : {NoisePng(300, 200, 8, 6, 1), PngOf(Gradients({300, 200}), 16, true),
                                     NoiseWebp(300, 200, true), NoiseWebp(300, 200, false)}) {
        WriteFile(file, bytes);
        const Bitmap fromFile = DecodePictureFile(file, shrinking).bitmap;
        EXPECT_EQ(Difference(fromFile, DecodePicture(bytes, kShrunk).bitmap), 0) << bytes.size();
        EXPECT_EQ(fromFile.size, kShrunk);
    }
    const auto refusing = [](std::string_view, std::uint64_t) { return PictureJudgement{{}, "is not wanted"}; };
    EXPECT_EQ(DecodePictureFile(file, refusing).why, "is not wanted");
    const auto lying = [&](std::string_view, std::uint64_t) { return PictureJudgement{}; };
    // A WebP too large to hold is refused by its size before it is read.
    std::filesystem::resize_file(file, std::uint64_t{64} << 20);
    const std::uint64_t before = BytesRead();
    EXPECT_TRUE(DecodePictureFile(file, lying).why.starts_with("is too large to be held whole"));
    EXPECT_LT(BytesRead() - before, std::uint64_t{1} << 20);

    const std::string whole = NoiseWebp(300, 200, true);
    WriteFile(file, whole);
    std::filesystem::resize_file(file, whole.size() / 2);
    EXPECT_TRUE(DecodePictureFile(file, lying).bitmap.IsEmpty());

    const std::filesystem::path pipe = folder.path / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const auto& odd : {pipe, folder.path, folder.path / "missing"})
        EXPECT_EQ(DecodePictureFile(odd, lying).why, "could not be read") << odd;
}

}  // namespace
}  // namespace qv
