#include "platform/storage/image_check.h"

#include <png.h>
#include <webp/decode.h>

#include <csetjmp>

namespace qv {
namespace {

// The signature and the header chunk, which holds the size.
constexpr std::size_t kPngHeaderBytes = 33;

[[noreturn]] void StopReading(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// The library checks the signature and the header chunk's checksum; nothing is inflated.
std::optional<PictureSize> PngSize(std::string_view bytes) {
    if (bytes.size() < kPngHeaderBytes) return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopReading, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::optional<PictureSize> size;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_set_progressive_read_fn(png, nullptr, nullptr, nullptr, nullptr);
        png_process_data(png, info, reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data())), kPngHeaderBytes);
        // A header chunk of no width is refused, so a width says that the chunk was read.
        if (png_get_image_width(png, info) != 0)
            size = PictureSize{png_get_image_width(png, info), png_get_image_height(png, info)};
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return size;
}

std::optional<PictureSize> WebpSize(std::string_view bytes) {
    int width = 0;
    int height = 0;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (WebPGetInfo(data, bytes.size(), &width, &height) == 0) return std::nullopt;
    return PictureSize{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
}

}  // namespace

bool IsPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1a\n");
}

bool IsWebp(std::string_view bytes) {
    return bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP";
}

std::optional<PictureSize> ClaimedSize(std::string_view bytes) {
    if (IsPng(bytes)) return PngSize(bytes);
    return IsWebp(bytes) ? WebpSize(bytes) : std::nullopt;
}

}  // namespace qv
