#pragma once

#include <webp/encode.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

// Pictures as a publisher or a server that lies would send them.
namespace qv::pictures {

inline std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

inline std::string LittleEndian(std::uint32_t value, int bytes = 4) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
    return text;
}

inline std::string PngChunk(const std::string& kind, const std::string& data) {
    const std::string body = kind + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    return BigEndian(data.size()) + body + BigEndian(crc);
}

// A clear picture whose image data goes on to inflate to this many more bytes than its rows take. A black one of one
// bit a texel packs the most texels in a byte. An interlaced one needs more than its rows: give it some extra.
inline std::string InflatingPng(std::uint32_t width, std::uint32_t height, std::size_t extra = 0, bool isOneBit = false,
                                bool isInterlaced = false) {
    constexpr int kRgba = 6;
    const char interlace = isInterlaced ? 1 : 0;
    const std::string header = BigEndian(width) + BigEndian(height) +
                               (isOneBit ? std::string{1, 0, 0, 0, interlace} : std::string{8, kRgba, 0, 0, interlace});
    const std::size_t rowBytes = isOneBit ? (width + 7) / 8 : width * 4;
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const std::vector<Bytef> zeros(1 << 20, 0);
    std::string packed;
    std::vector<Bytef> out(1 << 16);
    for (std::size_t left = (rowBytes + 1) * height + extra; left > 0 || stream.avail_in > 0;) {
        if (stream.avail_in == 0) {
            stream.avail_in = static_cast<uInt>(std::min(left, zeros.size()));
            stream.next_in = const_cast<Bytef*>(zeros.data());
            left -= stream.avail_in;
        }
        stream.next_out = out.data();
        stream.avail_out = out.size();
        deflate(&stream, Z_NO_FLUSH);
        packed.append(reinterpret_cast<char*>(out.data()), out.size() - stream.avail_out);
    }
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = out.data();
        stream.avail_out = out.size();
        status = deflate(&stream, Z_FINISH);
        packed.append(reinterpret_cast<char*>(out.data()), out.size() - stream.avail_out);
    }
    deflateEnd(&stream);
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header) + PngChunk("IDAT", packed) + PngChunk("IEND", "");
}

// The signature and the header chunk alone: all that a claim is read from.
inline std::string PngHeader(std::uint32_t width, std::uint32_t height, char depth, char colourType,
                             bool isInterlaced = false) {
    const std::string header = BigEndian(width) + BigEndian(height) +
                               std::string{depth, colourType, 0, 0, static_cast<char>(isInterlaced ? 1 : 0)};
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header);
}

// Bytes that no packing shrinks, as the finest grain of a photograph nearly is.
inline std::vector<std::uint8_t> Noise(std::size_t bytes, unsigned seed = 7) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> noise(bytes);
    for (auto& byte : noise) byte = static_cast<std::uint8_t>(random());
    return noise;
}

// A picture of noise, its rows unfiltered and deflated at this level (0: stored as they are), with an ancillary chunk
// of this many bytes, as an ICC profile or EXIF may take.
inline std::string NoisePng(std::uint32_t width, std::uint32_t height, char depth, char colourType, int level,
                            std::size_t ancillaryBytes = 0) {
    const int channels = colourType == 6 ? 4 : colourType == 2 ? 3 : colourType == 4 ? 2 : 1;
    const std::size_t rowBytes = (std::size_t{width} * channels * depth + 7) / 8;
    std::vector<std::uint8_t> rows = Noise((rowBytes + 1) * height);
    for (std::size_t row = 0; row < height; ++row) rows[row * (rowBytes + 1)] = 0;
    uLongf packedBytes = compressBound(rows.size());
    std::string packed(packedBytes, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedBytes, rows.data(), rows.size(), level);
    packed.resize(packedBytes);
    std::string idat;
    // In chunks of 64 KB, as encoders write them.
    for (std::size_t at = 0; at < packed.size(); at += 1 << 16) idat += PngChunk("IDAT", packed.substr(at, 1 << 16));
    const std::string ancillary = ancillaryBytes ? PngChunk("zTXt", std::string(ancillaryBytes - 12, 'x')) : "";
    return PngHeader(width, height, depth, colourType) + ancillary + idat + PngChunk("IEND", "");
}

// A picture of noise packed as WebP: losslessly, or lossily at the finest quality.
inline std::string NoiseWebp(int width, int height, bool isLossless) {
    const std::vector<std::uint8_t> rgba = Noise(std::size_t(width) * height * 4);
    std::uint8_t* packed = nullptr;
    const std::size_t size = isLossless ? WebPEncodeLosslessRGBA(rgba.data(), width, height, width * 4, &packed)
                                        : WebPEncodeRGBA(rgba.data(), width, height, width * 4, 100, &packed);
    std::string bytes(reinterpret_cast<char*>(packed), size);
    WebPFree(packed);
    return bytes;
}

enum class WebpKind { Lossy, LossyWithAlpha, Lossless };

// A grey picture in a VP8, VP8X or VP8L first chunk.
inline std::string Webp(WebpKind kind, int width, int height) {
    const std::vector<std::uint8_t> rgba(width * height * 4, kind == WebpKind::LossyWithAlpha ? 100 : 255);
    std::uint8_t* packed = nullptr;
    const std::size_t size = kind == WebpKind::Lossless
                                 ? WebPEncodeLosslessRGBA(rgba.data(), width, height, width * 4, &packed)
                                 : WebPEncodeRGBA(rgba.data(), width, height, width * 4, 75, &packed);
    std::string bytes(reinterpret_cast<char*>(packed), size);
    WebPFree(packed);
    return bytes;
}

// A file that begins as a WebP image of this claimed size and goes on as a drawing of another format. It holds no
// zero byte, as a library that looks for the other format's mark in a text would need.
inline std::string DrawingInWebp(int claimed, int drawn, std::size_t bytes = 117) {
    constexpr char kScaled = 0x40;  // the upscaling bits, which leave the size as it is
    const std::string side = {static_cast<char>(claimed), kScaled};
    const std::string frame = std::string{'\x30', ' ', ' ', '\x9d', '\x01', '\x2a'} + side + side;
    std::string drawing = "<svg width=\"" + std::to_string(drawn) + "\" height=\"" + std::to_string(drawn) +
                          "\"><rect width=\"9\" height=\"9\"/></svg>";
    const std::size_t used = 20 + frame.size() + drawing.size();
    if (used < bytes) drawing.append(bytes - used, ' ');
    // Sizes that claim more than there is, as a file still arriving may.
    return "RIFF    WEBPVP8    \x10" + frame + drawing;
}

}  // namespace qv::pictures
