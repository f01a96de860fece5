/*
 * Draws a gradient picture and packs it in memory as PNG or WebP, so that a decoder's result can
 * be compared texel by texel with a known source. PngOf writes the rows itself and wraps them with
 * the helpers of pictures.h, while WebpOf leaves the packing to libwebp.
 */
#pragma once

#include <array>
#include <span>

#include "engine/assets/bitmap.h"
#include "support/pictures.h"

// Pictures whose every texel differs from its neighbours, in each channel alpha included, and the files that hold them.
namespace qv::pictures {

inline Bitmap Gradients(glm::ivec2 size) {
    Bitmap picture(size);
    // At least 1, so that a picture one texel wide or high does not divide by zero.
    const glm::ivec2 last = glm::max(size - 1, 1);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Alpha is 255 along the top row and right column and falls to 255 - 200 = 55 at the
            // bottom left.
            picture.At(x, y) = Texel(255 * x / last.x, 255 * y / last.y, 255 * (x + y) / (last.x + last.y),
                                     255 - 200 * (last.x - x) * y / (last.x * last.y));
        }
    }
    return picture;
}

// Red, green, blue and alpha at eight or sixteen bits a sample, whose low byte is noise, in rows or in seven passes.
inline std::string PngOf(const Bitmap& picture, int depth, bool isInterlaced = false) {
    struct Pass {
        int x, y, stepX, stepY;
    };
    constexpr std::array<Pass, 7> kPasses{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    constexpr std::array<Pass, 1> kWhole{{{0, 0, 1, 1}}};
    std::string rows;
    for (const Pass& pass : isInterlaced ? std::span<const Pass>(kPasses) : std::span<const Pass>(kWhole)) {
        // A pass without texels has no rows at all: in a picture four wide the second pass, which
        // starts at x 4, must not leave filter bytes behind.
        if (pass.x >= picture.size.x || pass.y >= picture.size.y) continue;
        for (int y = pass.y; y < picture.size.y; y += pass.stepY) {
            // Each row starts with its filter type, 0 for none.
            rows += '\0';
            for (int x = pass.x; x < picture.size.x; x += pass.stepX) {
                for (int channel = 0; channel < 4; ++channel) {
                    rows += static_cast<char>(picture.At(x, y)[channel]);
                    // PNG puts the high byte first, so the picture's value leads and a decoder
                    // that keeps the high byte gets it back.
                    if (depth == 16) rows += static_cast<char>(x * 37 + y * 11 + channel);
                }
            }
        }
    }
    std::string packed(compressBound(rows.size()), '\0');
    // Goes in as the room available and comes out as the bytes used.
    uLongf packedSize = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
             rows.size());
    packed.resize(packedSize);
    constexpr char kRgba = 6;
    const std::string header = BigEndian(picture.size.x) + BigEndian(picture.size.y) +
                               std::string{static_cast<char>(depth), kRgba, 0, 0, isInterlaced ? '\1' : '\0'};
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header) + PngChunk("IDAT", packed) + PngChunk("IEND", "");
}

inline std::string WebpOf(const Bitmap& picture, bool isLossless) {
    constexpr float kQuality = 90;
    const auto* texels = reinterpret_cast<const std::uint8_t*>(picture.texels.data());
    const int stride = picture.size.x * 4;
    std::uint8_t* packed = nullptr;
    const std::size_t size = isLossless
                                 ? WebPEncodeLosslessRGBA(texels, picture.size.x, picture.size.y, stride, &packed)
                                 : WebPEncodeRGBA(texels, picture.size.x, picture.size.y, stride, kQuality, &packed);
    std::string bytes(reinterpret_cast<char*>(packed), size);
    // The encoder allocated the buffer, so it is copied into the string before it is given back.
    WebPFree(packed);
    return bytes;
}

}  // namespace qv::pictures
