#include "platform/storage/image_check.h"

#include <png.h>
#include <webp/decode.h>

#include <array>
#include <csetjmp>
#include <span>

namespace qv {
namespace {

// The signature and the header chunk, which holds the size and the depth.
constexpr std::size_t kPngHeaderBytes = 33;
static_assert(kPngHeaderBytes <= kClaimBytes);

// WebP lays every texel out in four bytes, whatever its chunks pack.
constexpr std::uint64_t kWebpTexelBytes = 4;

[[noreturn]] void StopReading(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Rows with their filter byte, in each of the seven passes of an interlaced picture.
std::uint64_t PngRowBytes(PictureSize size, std::uint64_t bitsPerTexel, bool isInterlaced) {
    struct Pass {
        std::uint32_t x, y, dx, dy;
    };
    constexpr std::array<Pass, 7> kAdam7 = {
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    constexpr Pass kWhole{0, 0, 1, 1};
    std::uint64_t bytes = 0;
    for (const Pass& pass : isInterlaced ? std::span<const Pass>(kAdam7) : std::span<const Pass>(&kWhole, 1)) {
        const std::uint64_t width = size.width > pass.x ? (size.width - pass.x + pass.dx - 1) / pass.dx : 0;
        const std::uint64_t height = size.height > pass.y ? (size.height - pass.y + pass.dy - 1) / pass.dy : 0;
        if (width > 0) bytes += height * (1 + (width * bitsPerTexel + 7) / 8);
    }
    return bytes;
}

struct PngHeader {
    PictureSize size;
    std::uint64_t bitsPerTexel = 0;
    bool isInterlaced = false;
};

// The library checks the signature, the header chunk's checksum and that its depth suits its colour type; nothing is
// inflated.
std::optional<PngHeader> ReadPngHeader(std::string_view bytes) {
    if (bytes.size() < kPngHeaderBytes) return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopReading, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::optional<PngHeader> header;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_set_progressive_read_fn(png, nullptr, nullptr, nullptr, nullptr);
        png_process_data(png, info, reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data())), kPngHeaderBytes);
        // A header chunk of no width is refused, so a width says that the chunk was read.
        if (png_get_image_width(png, info) != 0)
            header = PngHeader{{png_get_image_width(png, info), png_get_image_height(png, info)},
                               std::uint64_t{png_get_bit_depth(png, info)} * png_get_channels(png, info),
                               png_get_interlace_type(png, info) != PNG_INTERLACE_NONE};
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return header;
}

std::optional<PictureClaim> PngClaim(std::string_view bytes) {
    const auto header = ReadPngHeader(bytes);
    if (!header) return std::nullopt;
    return PictureClaim{header->size, PngRowBytes(header->size, header->bitsPerTexel, header->isInterlaced)};
}

std::optional<PictureClaim> WebpClaim(std::string_view bytes) {
    int width = 0;
    int height = 0;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (WebPGetInfo(data, bytes.size(), &width, &height) == 0) return std::nullopt;
    const PictureSize size{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    return PictureClaim{size, size.Texels() * kWebpTexelBytes};
}

}  // namespace

bool IsPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1a\n");
}

bool IsWebp(std::string_view bytes) {
    return bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP";
}

std::optional<PictureClaim> ReadClaim(std::string_view bytes) {
    if (IsPng(bytes)) return PngClaim(bytes);
    return IsWebp(bytes) ? WebpClaim(bytes) : std::nullopt;
}

}  // namespace qv
