/*
 * Copies what GL has drawn into memory as an upright, opaque RGBA picture, and writes that picture
 * out as a PNG.
 */
#include "platform/desktop/offscreen_canvas.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <algorithm>

namespace qv {
namespace {

constexpr std::ptrdiff_t kPixelBytes = 4;

}  // namespace

std::vector<std::uint8_t> OffscreenCanvas::ReadPixels() const {
    const std::ptrdiff_t pitch = _size.x * kPixelBytes;
    std::vector<std::uint8_t> pixels(pitch * _size.y);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL hands over the bottom row first, so rows trade places with their mirror images: of
    // five rows, 0 swaps with 4 and 1 with 3, while 2 stays.
    for (int row = 0; row < _size.y / 2; ++row) {
        const auto low = pixels.begin() + row * pitch;
        std::swap_ranges(low, low + pitch, pixels.end() - (row + 1) * pitch);
    }
    // A screen is opaque, whatever blending has left in the alpha channel.
    for (std::size_t alpha = kPixelBytes - 1; alpha < pixels.size(); alpha += kPixelBytes) pixels[alpha] = 255;
    return pixels;
}

bool OffscreenCanvas::SavePng(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> pixels = ReadPixels();
    // The surface borrows the pixels, so the vector has to outlive it. Freeing the surface leaves
    // them alone, and a null surface is accepted there.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), _size.x, _size.y, 32, static_cast<int>(_size.x * kPixelBytes), SDL_PIXELFORMAT_RGBA32);
    const bool isSaved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return isSaved;
}

}  // namespace qv
