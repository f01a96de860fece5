/*
 * Builds the WAV file in memory as a string: the RIFF header, the format chunk, then the samples.
 * Sizes come before the data they describe, so EncodeWav computes them up front from the sample
 * count.
 */
#include "bake/sound/synth.h"

#include <cmath>
#include <cstdint>

namespace qv::bake {
namespace {

constexpr int kBytesPerSample = 2;
// Counts "WAVE" (4), the format chunk (8 + 16) and the head of the data chunk (8).
constexpr int kHeaderBytesAfterSize = 36;

template <class T>
void AppendLittleEndian(std::string& bytes, T value) {
    // Shifting gives the same order on any machine: 0x1234 becomes 34, then 12.
    for (std::size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
}

void AppendFormat(std::string& bytes) {
    constexpr std::uint32_t kFormatBytes = 16;
    constexpr std::uint16_t kPcm = 1, kChannels = 1;
    bytes += "fmt ";
    AppendLittleEndian(bytes, kFormatBytes);
    AppendLittleEndian(bytes, kPcm);
    AppendLittleEndian(bytes, kChannels);
    AppendLittleEndian<std::uint32_t>(bytes, kSampleRate);
    AppendLittleEndian<std::uint32_t>(bytes, kSampleRate * kBytesPerSample);
    AppendLittleEndian<std::uint16_t>(bytes, kBytesPerSample);
    AppendLittleEndian<std::uint16_t>(bytes, 8 * kBytesPerSample);
}

}  // namespace

std::string EncodeWav(std::span<const float> samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, dataBytes + kHeaderBytesAfterSize);
    bytes += "WAVE";
    AppendFormat(bytes);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes);
    for (const float sample : samples)
        AppendLittleEndian(bytes, static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));
    return bytes;
}

}  // namespace qv::bake
